#include "engine/platform/InputScript.h"
#include "engine/core/Screen.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <sys/stat.h>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::TempFolder;
using Tallowmere::Testing::WorldFixture;
using ::testing::HasSubstr;

namespace {

// What Input reports in one frame, as text: "0:Down(100,200) 1:Held(5,5)" and the keys.
std::string FrameText() {
    // A "!" after the phase marks a cancelled touch. After a key name, "+" means it went down in
    // this frame, "-" that it went up and "=" that it was already held. Positions are cut to whole
    // numbers, so 10.5 prints as 10.
    std::string out;
    for (const Touch& t : Input::Touches()) {
        const char* phase = t.phase == TouchPhase::Down   ? "Down"
                            : t.phase == TouchPhase::Held ? "Held"
                                                          : "Up";
        if (!out.empty()) out += ' ';
        out += std::to_string(t.fingerId) + ":" + phase + (t.cancelled ? "!" : "") + "(" +
               std::to_string(static_cast<int>(t.position.x)) + "," +
               std::to_string(static_cast<int>(t.position.y)) + ")";
    }
    // Mouse buttons are keys too, which is why a click shows up both as a touch and as "Mouse0".
    // Key parts bring their own leading space, so a frame with keys alone starts with one, as in "
    // F4+ any".
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        Key key = static_cast<Key>(k);
        if (Input::GetKeyDown(key)) out += " " + std::string(KeyName(key)) + "+";
        if (Input::GetKeyUp(key)) out += " " + std::string(KeyName(key)) + "-";
        // GetKey is also true in the frame of the press, so that frame is left out here to keep
        // "+" and "=" apart.
        if (Input::GetKey(key) && !Input::GetKeyDown(key)) out += " " + std::string(KeyName(key)) + "=";
    }
    if (Input::AnyKeyDown()) out += " any";
    return out;
}

class InputScriptTest : public WorldFixture {
protected:
    InputScriptTest() {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        // Focus lines save the preferences: keep them here.
        Application::SetDataPath(folder.Path().string());
        // A store left open from elsewhere would keep its own folder. Once closed, it opens the
        // path set above on its next use.
        PlayerPrefs::Close();
    }
    ~InputScriptTest() override {
        // Screen lines in a script change the real Screen state, which would otherwise carry over
        // into later tests.
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        PlayerPrefs::Close();
    }

    TempFolder folder;

    // The world owns the feed, so the returned pointer is good only as long as that world. Parse
    // throws on a bad script, before any module is added.
    InputFeed* Feed(std::string_view script) {
        return static_cast<InputFeed*>(
            world->AddModule(std::make_unique<InputFeed>(InputScript::Parse(script))));
    }
    // Runs `count` frames and returns what each reported.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            // The step comes before the reading, so element i of the result describes frame i + 1
            // of the script.
            Step();
            out.push_back(FrameText());
        }
        return out;
    }
};

TEST_F(InputScriptTest, ScriptedTouchesGiveTheirPhasesFrameByFrame) {
    // The text opens with an empty line and a "#" line, and neither may count as an event or an
    // error.
    Feed(R"(
# a drag, then a tap that goes down and up in consecutive frames, then one within a single frame
{"frame":2,"touch":"down","id":0,"x":100,"y":200}
{"frame":3,"touch":"move","id":0,"x":110,"y":220}
{"frame":5,"touch":"up","id":0,"x":120,"y":230}
{"frame":7,"touch":"down","id":4,"x":50,"y":60}
{"frame":8,"touch":"up","id":4,"x":50,"y":60}
{"frame":10,"touch":"down","id":1,"x":7,"y":8}
{"frame":10,"touch":"up","id":1,"x":7,"y":8}
)");
    // The script's id 4 is reported as finger 0, because fingers get the lowest free number and
    // not the id from the script. Frame 4 has no line, so the finger stays held where frame 3 put
    // it. The tap of frame 10 is spread over two frames, since a touch shows only one phase per
    // frame and its Down must not be lost.
    EXPECT_THAT(Frames(12), ::testing::ElementsAre("",                // 1
                                                   "0:Down(100,200)", // 2
                                                   "0:Held(110,220)", // 3
                                                   "0:Held(110,220)", // 4
                                                   "0:Up(120,230)",   // 5
                                                   "",                // 6
                                                   "0:Down(50,60)",   // 7
                                                   "0:Up(50,60)",     // 8 the next frame: no held
                                                   "",                // 9
                                                   "0:Down(7,8)",     // 10 down and up in one frame
                                                   "0:Up(7,8)",       // 11 ... reports up in the next
                                                   ""));              // 12
}

TEST_F(InputScriptTest, FingersAreListedOldestFirstAndCancelledOnesGoUp) {
    Feed(R"(
{"frame":1,"touch":"down","id":5,"x":1,"y":1}
{"frame":2,"touch":"down","id":2,"x":2,"y":2}
{"frame":3,"touch":"cancel","id":5}
{"frame":4,"touch":"up","id":2,"x":3,"y":3}
)");
    // Id 5 came first and is finger 0; id 2 is finger 1. When finger 0 is cancelled in frame 3,
    // finger 1 keeps its number in frame 4 instead of moving down. The cancel line has no
    // position, so the last one, (1,1), is reported.
    EXPECT_THAT(Frames(5), ::testing::ElementsAre("0:Down(1,1)", "0:Held(1,1) 1:Down(2,2)",
                                                  "0:Up!(1,1) 1:Held(2,2)", "1:Up(3,3)", ""));
}

TEST_F(InputScriptTest, SeveralPressesOfOneFingerInOneFrameArePlayedInOrder) {
    // A slow frame (or a replay with a long frame time) reads two taps of one finger at once: each tap is
    // reported, in order, one frame after the other, and the finger is never left held.
    Feed(R"(
{"frame":2,"touch":"down","id":0,"x":10,"y":10}
{"frame":2,"touch":"up","id":0,"x":10,"y":10}
{"frame":2,"touch":"down","id":0,"x":20,"y":20}
{"frame":2,"touch":"move","id":0,"x":25,"y":25}
{"frame":2,"touch":"up","id":0,"x":30,"y":30}
{"frame":2,"mouse":"down","button":0,"x":1,"y":1}
{"frame":2,"mouse":"up","button":0,"x":1,"y":1}
{"frame":2,"mouse":"down","button":0,"x":2,"y":2}
{"frame":2,"mouse":"up","button":0,"x":2,"y":2}
)");
    auto frames = Frames(6);
    EXPECT_EQ(frames[1], "0:Down(10,10) 1:Down(1,1) Mouse0+ any");
    EXPECT_EQ(frames[2], "0:Up(10,10) 1:Up(1,1) 2:Down(30,30) 3:Down(2,2) Mouse0-");
    EXPECT_EQ(frames[3], "2:Up(30,30) 3:Up(2,2)");
    EXPECT_EQ(frames[4], "") << "no finger is left held";
    EXPECT_EQ(frames[5], "");
}

TEST_F(InputScriptTest, LosingFocusLetsGoOfWhatWasPressedInTheSameFrame) {
    // The presses of the frame are not applied yet when the focus goes: they must be let go of all the same,
    // including a second press held back to the next frame, and a key.
    Feed(R"(
{"frame":2,"touch":"down","id":0,"x":10,"y":10}
{"frame":3,"touch":"down","id":1,"x":5,"y":5}
{"frame":3,"touch":"up","id":1,"x":5,"y":5}
{"frame":3,"touch":"down","id":1,"x":6,"y":6}
{"frame":3,"key":"A","down":true}
{"frame":3,"mouse":"down","button":0,"x":1,"y":1}
{"frame":3,"focus":false}
{"frame":4,"focus":true}
)");
    auto frames = Frames(6);
    EXPECT_EQ(frames[1], "0:Down(10,10)");
    EXPECT_EQ(frames[2], "0:Up!(10,10) 1:Down(5,5) 2:Down(1,1) A+ Mouse0+ any");
    EXPECT_EQ(frames[3], "1:Up(5,5) 2:Up!(1,1) 0:Down(6,6) A- Mouse0-");
    EXPECT_EQ(frames[4], "0:Up!(6,6)");
    EXPECT_EQ(frames[5], "") << "no finger and no key is left held";
}

TEST_F(InputScriptTest, ManyFingersDownInOneFrameCostLittle) {
    // Finger ids are handed out smallest free first; a frame with 16,000 fingers must not cost seconds.
    constexpr int kFingers = 16000;
    Input& input = world->GetInput();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFingers; ++i)
        input.PushFingerDown(i, Vector2(static_cast<float>(i % 500), 1.0f));
    Step();
    ASSERT_EQ(Input::TouchCount(), kFingers);
    EXPECT_EQ(Input::GetTouch(kFingers - 1).fingerId, kFingers - 1);
    for (int i = 0; i < kFingers; i += 2)
        input.PushFingerUp(i, Vector2(0.0f));
    Step(2);
    for (int i = 0; i < kFingers; i += 2)
        input.PushFingerDown(kFingers + i, Vector2(0.0f));
    Step();
    ASSERT_EQ(Input::TouchCount(), kFingers);
    EXPECT_EQ(Input::GetTouch(kFingers - 1).fingerId, kFingers - 2) << "freed ids are used again";
    for (int i = 0; i < 2 * kFingers; ++i)
        input.PushFingerCancel(i);
    Step(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 1.0);
}

TEST_F(InputScriptTest, KeysAndTheMouseGiveDownHeldAndUp) {
    Feed(R"(
{"frame":1,"key":"F4","down":true}
{"frame":3,"key":"F4","down":false}
{"frame":4,"key":"KeypadPlus","down":true}
{"frame":4,"key":"KeypadPlus","down":false}
{"frame":6,"mouse":"down","button":0,"x":30,"y":40}
{"frame":7,"mouse":"move","x":35,"y":45}
{"frame":8,"mouse":"up","button":0}
)");
    // KeypadPlus goes down and up within frame 4, and as with a touch its release is reported one
    // frame later. The mouse-up line gives no position, so the touch ends at (35,45), where the
    // move left it. "any" appears only in frames where something went down.
    EXPECT_THAT(Frames(9), ::testing::ElementsAre(" F4+ any", " F4=", " F4-", " KeypadPlus+ any",
                                                  " KeypadPlus-", "0:Down(30,40) Mouse0+ any",
                                                  "0:Held(35,45) Mouse0=", "0:Up(35,45) Mouse0-", ""));
    // The pointer keeps its last place after the button is released, unlike a touch, which is
    // gone.
    EXPECT_EQ(Input::MousePosition(), Vector2(35, 45));
}

// Stores the calls in order, so that a test can check their number and their sequence in one
// comparison.
class PauseListener final : public Component {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST_F(InputScriptTest, FocusLinesPauseReleaseHeldInputAndResume) {
    auto* listener = Create()->AddComponent<PauseListener>();
    // Focus is lost and regained within frame 3, so both changes have to be passed on even though
    // the frame ends with focus as it began.
    Feed(R"(
{"frame":1,"key":"Space","down":true}
{"frame":1,"touch":"down","id":0,"x":9,"y":9}
{"frame":3,"focus":false}
{"frame":3,"focus":true}
{"frame":4,"screen":[1080,1920]}
)");
    auto frames = Frames(4);
    // Index 2 is frame 3. The script has no up line for the touch or for Space, so both releases
    // come from the loss of focus, and the touch counts as cancelled.
    EXPECT_EQ(frames[2], "0:Up!(9,9) Space-") << "losing focus lets go of everything held";
    EXPECT_EQ(listener->calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
}

TEST_F(InputScriptTest, BadLinesAreReportedWithTheirLineNumber) {
    // Each pair holds a line and the part of the message it must cause. The texts begin with
    // "input:2" because the loop puts one good line in front.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"frame":1,"touch":"down","id":0,"x":1})", "input:2: a position needs both"},
        {R"({"frame":1,"touch":"press","id":0,"x":1,"y":1})", "input:2: \"touch\" must be"},
        {R"({"frame":0,"key":"A","down":true})", "input:2: \"frame\" must be 1 or more"},
        {R"({"frame":1.5,"key":"A","down":true})", "input:2: \"frame\" is not a whole number"},
        {R"({"key":"A","down":true})", "input:2: missing field \"frame\""},
        {R"({"frame":1,"key":"F13","down":true})", "input:2: unknown key \"F13\""},
        {R"({"frame":1,"key":"Mouse0","down":true})", "input:2: mouse buttons are \"mouse\" lines"},
        {R"({"frame":1,"key":"A","down":"yes"})", "input:2: \"down\" is not true or false"},
        {R"({"frame":1,"key":"A","down":true,"extra":1})", "input:2: unknown field \"extra\""},
        {R"({"frame":1,"mouse":"down","button":3})", "input:2: \"button\" must be"},
        {R"({"frame":1,"screen":[0,5]})", "input:2: \"screen\" sides"},
        {R"({"frame":1,"dt":-1})", "input:2: \"dt\" must be"},
        {R"({"frame":1})", "input:2: no event"},
        {R"({"frame":1,"touch":"down","id":-1,"x":1,"y":1})", "input:2: \"id\" must be"},
        {R"({"frame":1,"touch":"down","id":0,"x":1e30,"y":1})", "input:2: \"x\" is out of range"},
        {R"([1,2])", "input:2: not a JSON object"},
        {R"({"frame":1,"key":"A","down":tru)", "input:2: not JSON"},
        {R"({"frame":1,"key":"A","down":true})"
         "\n"
         R"({"frame":1,"key":"A","down":false})",
         "input:2: frame 1 comes after frame 3"},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        // The good line is at frame 3 and nearly all cases use frame 1, so the checks of a line's
        // own fields have to come before the check of frame order; otherwise the order message
        // would hide them. Only the last case has a second line that is valid by itself, and so it
        // reaches the order error.
        const std::string text = std::string(R"({"frame":3,"key":"B","down":true})") + "\n" + line + "\n";
        try {
            InputScript::Parse(text);
            // Reached only when Parse accepts the line. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(expected));
        }
    }
}

TEST_F(InputScriptTest, ALineIsRefusedWithInvalidArgumentOnly) {
    // A number too large for JSON left the line readers as another exception.
    EXPECT_THROW(InputEvent::FromJsonLine(R"({"frame":1,"touch":"down","id":0,"x":1e999,"y":1})"),
                 std::invalid_argument);
    EXPECT_THROW(InputScriptHeader::FromJsonLine(R"({"version":1,"fixedDt":1e999})"), std::invalid_argument);
}

TEST_F(InputScriptTest, FingersHeldAtOnceHaveALimit) {
    // Fingers that go up make room; past the limit the line that presses one more is refused.
    std::string text = "{\"frame\":1,\"touch\":\"down\",\"id\":7,\"x\":1,\"y\":1}\n"
                       "{\"frame\":1,\"touch\":\"up\",\"id\":7,\"x\":1,\"y\":1}\n";
    for (int i = 0; i < InputScript::kMaxHeldFingers; ++i)
        text += "{\"frame\":2,\"touch\":\"down\",\"id\":" + std::to_string(i) + ",\"x\":1,\"y\":1}\n";
    EXPECT_NO_THROW(InputScript::Parse(text));
    EXPECT_NO_THROW(InputScript::Parse(text + "{\"frame\":2,\"touch\":\"down\",\"id\":0,\"x\":2,\"y\":2}\n"))
        << "a finger that is held already is not one more";
    EXPECT_NO_THROW(InputScript::Parse(text + "{\"frame\":3,\"focus\":false}\n" +
                                       "{\"frame\":3,\"touch\":\"down\",\"id\":5000,\"x\":1,\"y\":1}\n"))
        << "losing focus lets go of every finger";

    // 16,000 fingers in one frame: refused at once, naming the line.
    std::string many;
    for (int i = 0; i < 16000; ++i)
        many += "{\"frame\":1,\"touch\":\"down\",\"id\":" + std::to_string(i) + ",\"x\":1,\"y\":1}\n";
    const auto start = std::chrono::steady_clock::now();
    try {
        InputScript::Parse(many, "many.jsonl");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("many.jsonl:" + std::to_string(InputScript::kMaxHeldFingers + 1) +
                                        ": more than " + std::to_string(InputScript::kMaxHeldFingers) +
                                        " fingers are held at once"));
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
}

TEST_F(InputScriptTest, OnlyPlainFilesWithLinesOfASaneLengthAreRead) {
    // Neither read whole nor waited on: a folder, a device that never ends, a FIFO with no writer.
    const std::string fifo = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& [path, expected] : std::vector<std::pair<std::string, std::string>>{
             {folder.Path().string(), "it is a folder, not a file"},
             {"/dev/zero", "it is a device, not a file"},
             {fifo, "it is a FIFO, not a file"},
             {(folder / "missing.jsonl").string(), "cannot be read (No such file or directory)"}}) {
        SCOPED_TRACE(path);
        try {
            InputScript::Load(path);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(path + ": " + expected));
        }
    }

    // A file is read line by line: a line past the limit is refused where it starts, whatever its end.
    const std::string longLine =
        "{\"frame\":2,\"key\":\"A\",\"down\":true}" + std::string(InputScript::kMaxLineBytes, ' ') + "\n";
    const std::string good = "{\"frame\":1,\"key\":\"A\",\"down\":true}\n";
    TempFolder::Write(folder / "long.jsonl", good + longLine);
    for (const auto& load : std::vector<std::function<void()>>{
             [&] { InputScript::Load((folder / "long.jsonl").string()); },
             [&] { InputScript::Parse(good + longLine, (folder / "long.jsonl").string()); }}) {
        try {
            load();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr("long.jsonl:2: the line is longer than 4 MiB"));
        }
    }
    // Lines up to the limit, with or without a last line break, are read as before.
    TempFolder::Write(folder / "good.jsonl",
                      good + "\r\n# a comment\n{\"frame\":3,\"key\":\"A\",\"down\":false}");
    InputScript script = InputScript::Load((folder / "good.jsonl").string());
    ASSERT_EQ(script.Events().size(), 2u);
    EXPECT_EQ(script.Events()[1].kind, InputEvent::Kind::KeyUp);
}

TEST_F(InputScriptTest, TheHeaderAndEveryEventKindSurviveTheirText) {
    InputScriptHeader header;
    // This is above 2147483647, so a seed read as a signed 32-bit number would not survive.
    header.seed = 4000000000u;
    header.width = 720;
    header.height = 1280;
    // 1/60 has no exact binary or short decimal form. It compares equal later only if the text
    // keeps enough digits.
    header.fixedDt = 1.0 / 60.0;
    header.level = 3;
    // One value of each kind. The string has a letter outside ASCII, a line break and a quote, and
    // the break must be escaped because a script is split into lines.
    header.prefs = PreferenceMap{{"coinAmount", 12}, {"volume", 0.75f}, {"name", std::string("ä\n\"")}};
    InputRecorder recorder;
    recorder.WriteHeader(header);

    std::vector<InputEvent> events;
    // Keeps a copy of the event and writes the same event to the recorder, so the two lists match
    // by index. All share frame 7, since frames in a script may repeat but not go back.
    auto add = [&](InputEvent e) {
        e.frame = 7;
        events.push_back(e);
        recorder.Write(e);
    };
    add({.kind = InputEvent::Kind::TouchDown, .id = 3, .position = {1.25f, 2.5f}, .hasPosition = true});
    // 0.1f and 1e-3f are rounded values, so they show whether floats are written with enough
    // digits to come back the same.
    add({.kind = InputEvent::Kind::TouchMove, .id = 3, .position = {0.1f, 1e-3f}, .hasPosition = true});
    add({.kind = InputEvent::Kind::TouchUp, .id = 3, .position = {4, 5}, .hasPosition = true});
    add({.kind = InputEvent::Kind::TouchCancel, .id = 2});
    add({.kind = InputEvent::Kind::KeyDown, .key = Key::LeftControl});
    add({.kind = InputEvent::Kind::KeyUp, .key = Key::Alpha0});
    add({.kind = InputEvent::Kind::MouseMove, .position = {10, 20}, .hasPosition = true});
    // For mouse events `id` holds the button. This one has no position, and it must come back as
    // having none instead of as (0,0).
    add({.kind = InputEvent::Kind::MouseDown, .id = 1});
    add({.kind = InputEvent::Kind::MouseUp, .id = 2, .position = {3, 4}, .hasPosition = true});
    add({.kind = InputEvent::Kind::Screen, .width = 300, .height = 400});
    add({.kind = InputEvent::Kind::Focus, .focused = true});

    InputScript script = InputScript::Parse(recorder.Text());
    const InputScriptHeader& h = script.Header();
    EXPECT_EQ(h.seed, header.seed);
    EXPECT_EQ(h.width, 720);
    EXPECT_EQ(h.height, 1280);
    EXPECT_EQ(h.fixedDt, header.fixedDt);
    EXPECT_EQ(h.level, 3);
    EXPECT_EQ(h.prefs, header.prefs);
    // Must stop the test when it fails, because the loop uses one index for both lists.
    ASSERT_EQ(script.Events().size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(events[i].ToJsonLine());
        const InputEvent& a = events[i];
        const InputEvent& b = script.Events()[i];
        // Every field is compared whatever the kind, so Parse also has to leave the fields a kind
        // does not use at their defaults.
        EXPECT_EQ(b.frame, 7u);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.id, a.id);
        EXPECT_EQ(b.position, a.position);
        EXPECT_EQ(b.hasPosition, a.hasPosition);
        EXPECT_EQ(b.key, a.key);
        EXPECT_EQ(b.focused, a.focused);
        EXPECT_EQ(b.width, a.width);
        EXPECT_EQ(b.height, a.height);
    }
}

TEST_F(InputScriptTest, AHeaderTakesAFixedDeltaOnlyInTheRangeTheCommandLineTakes) {
    // A recording's frames of a nanosecond would replay for ever.
    for (const char* header : {R"({"version":1,"fixedDt":1e-9})", R"({"version":1,"fixedDt":2})"}) {
        SCOPED_TRACE(header);
        try {
            InputScript::Parse(header);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr("input:1: \"fixedDt\" must be from 0.0001 to 1 second"));
        }
    }
    EXPECT_EQ(InputScript::Parse(R"({"version":1,"fixedDt":0.0001})").Header().fixedDt, 0.0001);
}

TEST_F(InputScriptTest, DeltasAndTheQuitAreForTheHost) {
    InputScript script = InputScript::Parse(R"({"frame":1,"dt":0.016784642}
{"frame":2,"dt":0.02}
{"frame":2,"touch":"down","id":0,"x":1,"y":1}
{"frame":5,"quit":true})");
    // Four lines, one event: the two dt lines and the quit line are kept apart from the list the
    // feed plays.
    EXPECT_EQ(script.Events().size(), 1u);
    EXPECT_EQ(script.DeltaFor(1), 0.016784642);
    EXPECT_EQ(script.DeltaFor(2), 0.02);
    // Frame 3 has no dt line, and the empty result lets the caller tell that from a delta of 0.
    EXPECT_EQ(script.DeltaFor(3), std::nullopt);
    EXPECT_EQ(script.QuitFrame(), 5u);
    // The last event is at frame 2, but the quit line counts as well and makes the script 5 frames
    // long.
    EXPECT_EQ(script.LastFrame(), 5u);
    EXPECT_TRUE(script.HasDeltas());
}

TEST_F(InputScriptTest, ARecordingReplaysTheSameFrames) {
    // Live events queued between frames, as the window backend does, are recorded as they are read.
    InputRecorder recorder;
    auto* live = static_cast<InputFeed*>(world->AddModule(std::make_unique<InputFeed>()));
    // The feed gets a plain pointer and does not own the recorder, which therefore has to outlive
    // it. It does: the feed goes away with the old world further down, while the recorder lives to
    // the end of the test.
    live->SetRecorder(&recorder);
    auto touch = [](InputEvent::Kind kind, int id, float x, float y) {
        return InputEvent{.kind = kind, .id = id, .position = {x, y}, .hasPosition = true};
    };
    // Index i is frame i + 1, so perFrame[1] is played in frame 2. The empty entries are frames
    // without input, and the recording has to keep those gaps.
    std::vector<std::vector<InputEvent>> perFrame(12);
    perFrame[1] = {touch(InputEvent::Kind::TouchDown, 0, 10.5f, 20.25f)};
    perFrame[2] = {touch(InputEvent::Kind::TouchMove, 0, 11, 21),
                   {.kind = InputEvent::Kind::KeyDown, .key = Key::W}};
    // A tap within one frame while another finger is down: its Up shows one frame late in the live
    // run, and the replay must show the same delay.
    perFrame[3] = {touch(InputEvent::Kind::TouchDown, 1, 300, 400),
                   touch(InputEvent::Kind::TouchUp, 1, 300, 400)};
    perFrame[5] = {touch(InputEvent::Kind::TouchUp, 0, 12, 22),
                   {.kind = InputEvent::Kind::KeyUp, .key = Key::W}};
    perFrame[6] = {{.kind = InputEvent::Kind::MouseDown, .id = 0, .position = {5, 6}, .hasPosition = true}};
    perFrame[8] = {{.kind = InputEvent::Kind::MouseUp, .id = 0, .position = {7, 8}, .hasPosition = true}};
    std::vector<std::string> original;
    for (const auto& events : perFrame) {
        for (const InputEvent& e : events)
            live->Queue(e);
        Step();
        original.push_back(FrameText());
    }

    // A fresh world fed from the recording reports the same, frame for frame.
    host.reset();
    // The old host was built on a reference to the old world, so it is dropped before that world
    // is replaced. From here on `live` points to a feed that no longer exists.
    world = std::make_unique<World>();
    host = std::make_unique<Host>(*world);
    host->SetFixedDelta(kFrame);
    Feed(recorder.Text());
    // The expected strings come from the live run and are not written out, so this compares the
    // two runs and leaves the exact phases to the tests above.
    EXPECT_EQ(Frames(static_cast<int>(perFrame.size())), original);
}

} // namespace
