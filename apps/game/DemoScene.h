#pragma once
// The engine demo that the game binary runs until the game itself lands: a few squares bouncing around
// the screen, touches and keys reported in the log (with a click and a light haptic tap), a run counter in
// the preference store and an analytics start event. Escape quits.

namespace Tallowmere::Engine {
class World;
}

namespace Tallowmere::Apps {

void BuildDemoScene(Engine::World& world);

} // namespace Tallowmere::Apps
