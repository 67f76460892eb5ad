// Modifier evaluation runs every frame for many numbers, so it must not allocate. This binary counts the
// allocations made while evaluating (tests/support/AllocationCounter).

#include "framework/ModifierSystem/ModifiableNumber.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "tests/support/AllocationCounter.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::ModifierSystem;
using Tallowmere::Testing::WorldFixture;
namespace AllocationCounter = Tallowmere::Testing::AllocationCounter;

namespace {

using ModifierAllocationTest = WorldFixture;

TEST_F(ModifierAllocationTest, EvaluationAllocatesNothing) {
    ModifierHandler* handler = Create("Entity")->AddComponent<ModifierHandler>();
    std::vector<std::string> tags;
    for (int c = 0; c < 8; ++c) {
        // Names longer than any short-string buffer, so a copied name would allocate.
        std::string tag = "a rather long modifier tag number " + std::to_string(c);
        tags.push_back(tag);
        for (int m = 0; m < 4; ++m) {
            Modifier mod("an upgrade with a long identifier " + std::to_string(m), 0.5f, 0.1f, 1.0f, false);
            handler->AddModifier(mod, "a rather long modifier type", tag);
        }
    }
    ModifiableNumber number(10, "a rather long modifier type", tags, true);
    Ref<ModifierHandler> ref(handler);

    AllocationCounter::Start();
    float total = 0.0f;
    for (int i = 0; i < 100; ++i) {
        total += handler->EvaluateModifiable(number);
        total += number.Get(ref);
    }
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    EXPECT_GT(total, 0.0f);

    // The counter itself works.
    AllocationCounter::Start();
    auto* probe = new std::string(100, 'x');
    const long probed = AllocationCounter::Stop();
    delete probe;
    EXPECT_GT(probed, 0);
}

} // namespace
