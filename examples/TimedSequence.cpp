// A component with a timed sequence: a lamp that blinks three times, then says it is done.
//
// Teaches: a component is a class deriving from Component that overrides the handlers it needs (here
// Start, its first frame); a timed sequence is a member function returning Sequence that waits with
// co_await (WaitSeconds counts scaled game time, WaitFrame one frame); StartSequence runs it on the
// component, which stops it when the component goes. A headless World stepped by a Host with a fixed
// frame delta runs exactly the same every time.
//
//   build/debug/examples/example_TimedSequence

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <cstdio>

using namespace Tallowmere::Engine;

class BlinkingLamp : public Component {
public:
    int blinks = 3;
    bool isOn = false;
    bool done = false;

    void Start() override { StartSequence(Blink()); }

private:
    // On for a quarter of a second, off for half a second, `blinks` times.
    Sequence Blink() {
        for (int i = 0; i < blinks; ++i) {
            isOn = true;
            std::printf("%.2f s  on\n", Time::GameTime());
            co_await WaitSeconds{0.25f};
            isOn = false;
            std::printf("%.2f s  off\n", Time::GameTime());
            co_await WaitSeconds{0.5f};
        }
        co_await WaitFrame{};
        done = true;
        std::printf("%.2f s  done after %d blinks\n", Time::GameTime(), blinks);
    }
};

int main() {
    Application::SetHeadless(true);
    World world;
    Host host(world);
    host.SetFixedDelta(1.0 / 60.0); // 60 frames per second of a virtual clock: no waiting, same every run

    GameObject* lamp = GameObject::Create("Lamp");
    auto* blinking = lamp->AddComponent<BlinkingLamp>();

    host.RunSeconds(3.0);
    return blinking->done && !blinking->isOn ? 0 : 1;
}
