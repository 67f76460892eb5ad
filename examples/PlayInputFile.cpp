// Play back an input file: two recorded drags reach a component as touches, frame by frame.
//
// Teaches: an input file is an optional header line (seed, screen size, fixed delta) and one JSON event
// a line, stamped with its frame; InputScript reads it and an InputFeed module hands each event to the
// world's Input in its frame, exactly as the window would have. Components read Input::Touches() (phase
// Down, Held, Up) and never know where the touches came from. The game's --record writes such a file and
// --input replays it; this program plays any of them: example_PlayInputFile game.jsonl
//
//   build/debug/examples/example_PlayInputFile [FILE]

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/InputScript.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

using namespace Tallowmere::Engine;

namespace {

// Two drags, as ./play --record writes them (it also writes the frame times and the preferences).
constexpr const char* kRecording =
    R"({"version":1,"seed":42,"screen":[540,960],"fixedDt":0.016666666666666666}
{"frame":10,"touch":"down","id":0,"x":270,"y":200}
{"frame":12,"touch":"move","id":0,"x":300,"y":320}
{"frame":14,"touch":"move","id":0,"x":330,"y":480}
{"frame":15,"touch":"up","id":0,"x":330,"y":480}
# a second, shorter drag to the left
{"frame":40,"touch":"down","id":0,"x":270,"y":200}
{"frame":44,"touch":"up","id":0,"x":200,"y":260}
)";

} // namespace

// Reports every drag of the first finger: where it went down, where it went up, how many frames it lasted.
class DragReporter : public Component {
public:
    std::vector<Vector2> drags;

    void Update() override {
        if (Input::TouchCount() == 0) return;
        const Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Down) {
            m_start = touch.position;
            m_startFrame = Time::FrameCount();
        } else if (touch.phase == TouchPhase::Up) {
            const Vector2 drag = touch.position - m_start;
            drags.push_back(drag);
            std::printf("frame %llu: drag of (%.0f, %.0f) px over %llu frames\n",
                        static_cast<unsigned long long>(Time::FrameCount()), drag.x, drag.y,
                        static_cast<unsigned long long>(Time::FrameCount() - m_startFrame));
        }
    }

private:
    Vector2 m_start{0.0f};
    uint64_t m_startFrame = 0;
};

int main(int argc, char** argv) {
    InputScript script;
    try {
        script = argc > 1 ? InputScript::Load(argv[1]) : InputScript::Parse(kRecording, "recording");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    const InputScriptHeader& header = script.Header();
    if (header.width && header.height) Screen::SetSize(*header.width, *header.height);

    Application::SetHeadless(true);
    World world;
    Host host(world);
    host.SetFixedDelta(header.fixedDt.value_or(1.0 / 60.0));
    const uint64_t frames = script.LastFrame() + 1;
    world.AddModule(std::make_unique<InputFeed>(std::move(script)));
    auto* reporter = GameObject::Create("Finger")->AddComponent<DragReporter>();

    host.RunFrames(static_cast<int>(frames));
    std::printf("%zu drag(s) in %llu frames\n", reporter->drags.size(),
                static_cast<unsigned long long>(frames));
    if (argc > 1) return 0;
    return reporter->drags.size() == 2 && reporter->drags[0] == Vector2(60, 280) ? 0 : 1;
}
