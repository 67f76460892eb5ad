#pragma once
// The onboarding types for content: the hammer-shot onboarding, the onboarding objects it and the level
// events switch (world and UI trackers, a toggled prompt, the second tutorial's text, the shoot-here
// arrow), the release-to-shoot tutorial and the one-level tutorial canvas. RegisterGameTypes calls it.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Game {

void RegisterOnboardingTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Game
