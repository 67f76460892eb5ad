// The game binary. Until the game itself lands this runs a small headless engine demo: a few objects
// with sequences and events, stepped for a while, with a summary in the log.

#include "engine/core/Application.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"

#include <cstring>
#include <string>

using namespace Tallowmere::Engine;

namespace {

class Spinner final : public Component {
public:
    float degreesPerSecond = 90.0f;
    void Update() override { transform()->Rotate(Vector3(0, degreesPerSecond * Time::DeltaTime(), 0)); }
};

class Announcer final : public Component {
public:
    void Start() override { StartSequence(Run()); }

private:
    Sequence Run() {
        for (int i = 1; i <= 3; ++i) {
            co_await WaitSeconds{0.5f};
            Log::Info(Text::Format("Tick {0} at {1} s", i, Time::GameTime()));
        }
        Application::Quit();
    }
};

} // namespace

int main(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: tallowmere [--frames N]\n");
            return 0;
        }
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    World world;
    Host host(world);
    host.SetFixedDelta(1.0 / 60.0);
    auto* root = GameObject::Create("Spinner");
    root->AddComponent<Spinner>();
    root->AddComponent<Announcer>();
    host.RunFrames(frames);
    Log::Info("Engine demo ran " + Text::ToText(static_cast<unsigned long long>(host.FramesRun())) +
              " frames; spinner at " + Text::ToText(root->transform()->EulerAngles()));
    return 0;
}
