// Modifier evaluation runs every frame for many numbers, so it must not allocate. This binary replaces
// the global operator new to count the allocations made while evaluating.

#include "framework/ModifierSystem/ModifiableNumber.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "tests/support/WorldFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#if defined(__GNUC__) && !defined(__clang__)
// GCC sees the replaced delete's free() inlined next to a new-expression and takes it for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace Tallowmere::Engine;
using namespace Tallowmere::ModifierSystem;
using Tallowmere::Testing::WorldFixture;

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

    g_allocations = 0;
    g_counting = true;
    float total = 0.0f;
    for (int i = 0; i < 100; ++i) {
        total += handler->EvaluateModifiable(number);
        total += number.Get(ref);
    }
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_GT(total, 0.0f);

    // The counter itself works.
    g_counting = true;
    auto* probe = new std::string(100, 'x');
    g_counting = false;
    delete probe;
    EXPECT_GT(g_allocations.load(), 0);
}

} // namespace
