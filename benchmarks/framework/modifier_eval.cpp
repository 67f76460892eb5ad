// Modifier evaluation: a number affected by 8 containers of 4 modifiers each, against a plain loop that
// sums the same 32 modifiers from a flat array in the same run.

#include "benchmarks/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ModifierSystem/ModifiableNumber.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::ModifierSystem;

namespace {

constexpr int kContainers = 8;
constexpr int kModifiersPerContainer = 4;

// Both benchmarks build their input here, so they work on the same 32 modifiers. For c = 2 and m =
// 3 the three numbers are 0.75, 0.1 and -0.5.
Modifier MakeModifier(int c, int m) {
    return Modifier("upgrade " + std::to_string(c) + "." + std::to_string(m), 0.25f * m, 0.05f * c,
                    0.5f * (c - m), false);
}

std::string Tag(int c) {
    return "Tag" + std::to_string(c);
}

void BM_PlainLoop(benchmark::State& state) {
    struct Numbers {
        float baseAddition, multiplier, addition;
    };
    std::vector<Numbers> flat;
    for (int c = 0; c < kContainers; ++c)
        for (int m = 0; m < kModifiersPerContainer; ++m) {
            Modifier mod = MakeModifier(c, m);
            flat.push_back({mod.BaseAddition, mod.Multiplier, mod.Addition});
        }
    float baseValue = 10.0f;
    for (auto _ : state) {
        // Makes the array's address visible to the optimiser as used, so the sums can't be
        // computed once and reused for every iteration.
        benchmark::DoNotOptimize(flat.data());
        float b = 0, mu = 0, a = 0;
        for (const Numbers& n : flat) {
            b += n.baseAddition;
            mu += n.multiplier;
            a += n.addition;
        }
        // Base additions apply before the multiplier and plain additions after it. Sums of b = 12,
        // mu = 5.6 and a = 32 give 32 + 22 * 6.6 = 177.2.
        float value = a + (baseValue + b) * (mu + 1.0f);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_PlainLoop);

void BM_ModifierEval(benchmark::State& state) {
    World world;
    ModifierHandler* handler = GameObject::Create("Entity")->AddComponent<ModifierHandler>();
    std::vector<std::string> tags;
    for (int c = 0; c < kContainers; ++c) {
        // The number is given the same tags the modifiers are filed under, one per container, so
        // that all eight containers bear on it. This setup stays outside the timed loop.
        tags.push_back(Tag(c));
        for (int m = 0; m < kModifiersPerContainer; ++m)
            handler->AddModifier(MakeModifier(c, m), "Amount", Tag(c));
    }
    ModifiableNumber number(10.0f, "Amount", tags, false);
    for (auto _ : state) {
        float value = handler->EvaluateModifiable(number);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ModifierEval);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The handler's time is divided by the plain loop's, so 5.000 means that evaluation costs five
    // times the bare arithmetic.
    return Tallowmere::Bench::RunWithRatios({{"modifier_eval", "BM_ModifierEval", "BM_PlainLoop"}});
}
