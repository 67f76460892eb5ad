// A framework piece: a number driven by modifiers. A hammer's throw speed grows with a bought upgrade and,
// for two seconds, with a power-up, and falls back when the power-up runs out.
//
// Teaches: a ModifiableNumber (base value, a modifier type, the tags it listens to) is evaluated at the
// moment of use against a ModifierHandler, a component holding modifiers by (type, tag):
//     value = Addition + (BaseValue + BaseAddition) x (1 + Multiplier), summed over the matching modifiers.
// A unique modifier is accepted once; AddModifierForDuration is a timed sequence that removes its modifier
// when the time is up. Upgrades, coins and enemies of the game are built on the same numbers.
//
//   build/debug/examples/example_ModifiedNumber

#include "framework/ModifierSystem/ModifiableNumber.h"
#include "framework/ModifierSystem/Modifier.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/World.h"

#include <cmath>
#include <cstdio>

using namespace Tallowmere::Engine;
using Tallowmere::ModifierSystem::ModifiableNumber;
using Tallowmere::ModifierSystem::Modifier;
using Tallowmere::ModifierSystem::ModifierHandler;

namespace {
bool Near(float a, float b) {
    return std::abs(a - b) < 1e-4f;
}
} // namespace

int main() {
    Application::SetHeadless(true);
    World world;
    Host host(world);
    host.SetFixedDelta(1.0 / 60.0);

    auto* handler = GameObject::Create("Player")->AddComponent<ModifierHandler>();
    const Ref<ModifierHandler> modifiers(handler);
    const ModifiableNumber throwSpeed(20.0f, "Speed", {"Throw"}, /*useAsInt*/ false);
    std::printf("base throw speed      %.1f\n", throwSpeed.Get(modifiers));

    // The upgrade: +5 to the base, then +10 %. Unique, so buying it twice changes nothing.
    const Modifier upgrade("Strong arm", /*baseAddition*/ 5.0f, /*multiplier*/ 0.1f, /*addition*/ 0.0f, true);
    handler->AddModifier(upgrade, "Speed", "Throw");
    const bool boughtTwice = handler->AddModifier(upgrade, "Speed", "Throw");
    const float upgraded = throwSpeed.Get(modifiers); // (20 + 5) x 1.1
    std::printf("with the upgrade      %.1f (a second purchase %s)\n", upgraded,
                boughtTwice ? "counted" : "was refused");

    // The power-up: +8 after the multiplication, for two seconds of game time.
    handler->StartSequence(
        handler->AddModifierForDuration(Modifier("Rush", 0, 0, 8.0f, false), "Speed", {"Throw"}, 2.0f));
    const float boosted = throwSpeed.Get(modifiers);
    std::printf("during the power-up   %.1f\n", boosted);
    host.RunSeconds(2.5);
    const float after = throwSpeed.Get(modifiers);
    std::printf("after the power-up    %.1f\n", after);

    return !boughtTwice && Near(upgraded, 27.5f) && Near(boosted, 35.5f) && Near(after, upgraded) ? 0 : 1;
}
