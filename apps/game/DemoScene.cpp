/*
 * Fills a world with a small demo: BuildDemoScene adds a drawing module and the game objects whose
 * components move, log and count runs. Bouncers change their transforms in Update, and the module
 * reads those transforms and the current touches when it presents. Squares are painted with
 * scissored clears, so drawing needs no shader or vertex buffer. Moving and drawing share one
 * convention: a bouncer's position is the corner of its square with the smallest x and y.
 */
#include "apps/game/DemoScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SoundBank.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Tallowmere::Apps {

using namespace Engine;

namespace {

// A square that bounces off the screen's edges; its position is in screen pixels.
class Bouncer final : public Component {
public:
    Vector2 velocity{0.0f};
    float size = 48.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    void Update() override {
        Vector3 p = transform()->Position();
        p.x += velocity.x * Time::DeltaTime();
        p.y += velocity.y * Time::DeltaTime();
        // The far limit leaves room for the square itself: at width 800 and size 48, x runs from 0
        // to 752.
        const float w = static_cast<float>(Screen::Width()) - size;
        const float h = static_cast<float>(Screen::Height()) - size;
        // The comparison is strict, so a square that the clamp below puts exactly on an edge does
        // not turn round again. With w = 752, x = 755 reverses the velocity, is set to 752 and
        // moves inwards on the next frame.
        if (p.x < 0.0f || p.x > w) velocity.x = -velocity.x;
        if (p.y < 0.0f || p.y > h) velocity.y = -velocity.y;
        // std::clamp requires a low bound no greater than the high one. On a screen smaller than
        // the square w is negative, and the max turns the range into 0 to 0.
        p.x = std::clamp(p.x, 0.0f, std::max(w, 0.0f));
        p.y = std::clamp(p.y, 0.0f, std::max(h, 0.0f));
        transform()->SetPosition(p);
    }
};

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Down:
        return "Down";
    case TouchPhase::Held:
        return "Held";
    case TouchPhase::Up:
        return "Up";
    }
    // A value without a case above ends here, so the log line still gets a text.
    return "?";
}

// Says what the input does, frame by frame, and answers touches with a click and a tap.
class InputReporter final : public Component {
public:
    void Update() override {
        const uint64_t frame = Time::FrameCount();
        for (const Touch& t : Input::Touches()) {
            Log::Info(Text::Format("Frame {0}: touch {1} {2} at {3}{4}", frame, t.fingerId,
                                   PhaseName(t.phase), t.position, t.cancelled ? " (cancelled)" : ""));
            if (t.phase == TouchPhase::Down) {
                // The source is looked up on this component's own object; without one the touch is
                // still logged and the haptic still plays.
                if (auto* source = GetComponent<AudioSource>()) source->Play();
                Haptics::Play(HapticKind::LightImpact);
            }
        }
        // The loop starts at 1, so the key with value 0 is not polled, and Count serves only as
        // the end of the range.
        for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
            Key key = static_cast<Key>(k);
            if (Input::GetKeyDown(key))
                Log::Info(Text::Format("Frame {0}: key {1} down", frame, KeyName(key)));
            if (Input::GetKeyUp(key)) Log::Info(Text::Format("Frame {0}: key {1} up", frame, KeyName(key)));
        }
        if (Input::GetKeyDown(Key::Escape)) Application::Quit();
    }

    void OnApplicationPause(bool paused) override {
        Log::Info(Text::Format("Frame {0}: {1}", Time::FrameCount(), paused ? "paused" : "resumed"));
    }
};

// Counts the runs in the preference store and tells analytics that a level started.
class Session final : public Component {
public:
    void Start() override {
        // With nothing stored the default 0 makes this run number 1; a stored 4 becomes 5.
        int runs = PlayerPrefs::GetInt("DemoRuns", 0) + 1;
        PlayerPrefs::SetInt("DemoRuns", runs);
        Log::Info(Text::Format("Demo run {0}", runs));
        Analytics::Initialize();
        // A launch without a level option is reported as level 0.
        Analytics::ProgressionEvent(ProgressionStatus::Start, "World",
                                    Text::ToText(LaunchOptions::Current().level.value_or(0)));
    }
};

// Draws the bouncers and the touches as flat squares straight into the default framebuffer.
class DemoPresenter final : public WorldModule {
public:
    void Present(World& world, bool present) override {
        if (!present) return;
        // glClear honours the scissor box, which is what limits each fill to one square. The test
        // is switched off at the end, or later clears and draws would stay confined to the last
        // square.
        glEnable(GL_SCISSOR_TEST);
        world.ForEachObject([](GameObject* object) {
            if (!object->IsActiveInHierarchy()) return;
            if (auto* b = object->GetComponent<Bouncer>()) {
                Vector3 p = b->transform()->Position();
                Fill(p.x, p.y, b->size, b->color);
            }
        });
        // Touches come after the bouncers and so cover them. Subtracting 16, half the side of 32,
        // centres the square on the touch.
        for (const Touch& t : Input::Touches())
            Fill(t.position.x - 16.0f, t.position.y - 16.0f, 32.0f, Color(1.0f, 1.0f, 1.0f, 1.0f));
        glDisable(GL_SCISSOR_TEST);
    }

private:
    // The casts drop fractions: x = 10.7 with size 48.9 fills 48 pixels from 10. The clear colour
    // stays changed afterwards.
    static void Fill(float x, float y, float size, const Color& c) {
        glScissor(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(size),
                  static_cast<GLsizei>(size));
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

} // namespace

void BuildDemoScene(World& world) {
    world.AddModule(std::make_unique<DemoPresenter>());

    const Color colors[] = {
        {0.95f, 0.36f, 0.29f, 1.0f}, {0.98f, 0.78f, 0.24f, 1.0f}, {0.33f, 0.78f, 0.47f, 1.0f},
        {0.27f, 0.58f, 0.93f, 1.0f}, {0.71f, 0.43f, 0.89f, 1.0f},
    };
    int index = 0;
    for (const Color& color : colors) {
        GameObject* object = GameObject::Create("Bouncer " + Text::ToText(++index));
        auto* b = object->AddComponent<Bouncer>();
        b->color = color;
        // The size is drawn before the position because the position's upper bounds subtract it: a
        // square of 60 on a screen 800 wide starts with x between 0 and 740.
        b->size = Random::Range(32.0f, 72.0f);
        b->velocity = Vector2(Random::Range(-240.0f, 240.0f), Random::Range(-240.0f, 240.0f));
        object->transform()->SetPosition(
            Vector3(Random::Range(0.0f, static_cast<float>(Screen::Width()) - b->size),
                    Random::Range(0.0f, static_cast<float>(Screen::Height()) - b->size), 0.0f));
    }

    GameObject* input = GameObject::Create("Input Reporter");
    input->AddComponent<InputReporter>();
    auto* click = input->AddComponent<AudioSource>();
    click->clip = SoundBank::Get(GameSound::Click);
    GameObject::Create("Session")->AddComponent<Session>();
}

} // namespace Tallowmere::Apps
