// The shipped main scene's screens as a player sees them, at the screen sizes phones, tablets and desktop
// windows have: the start screen with its upgrade cards, the run's tutorial texts and the end screens.
// Laid out, every element lies on the screen and none lies over another, every label fits its box, the
// aim marker stands on the scene and the tutorial texts stay off the HUD and off the player's hammers.
// Offscreen pictures of the start screen at three sizes are compared with committed references (set
// TALLOWMERE_UPDATE_REFERENCES=1 to write new ones after a deliberate change, and look at them first).
// The pictures draw the whole 3D level in software, about half a second each.

#include "tests/framework/EconomyFixture.h"
#include "tests/support/ImageCompare.h"

#include "apps/game/AllTypes.h"
#include "apps/game/GameBootstrap.h"
#include "game/Game/Flow/GameManager.h"
#include "game/Game/Hammer/Hammer.h"
#include "game/Game/Screens/GameStartScript.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/PresentationAnimatedProperties.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

struct Size {
    int width;
    int height;
};

// Portrait phones from the smallest to the tallest, tablets, and landscape windows.
const Size kSizes[] = {{360, 640},   {388, 691},   {540, 960},   {1080, 1920}, {1440, 3200},
                       {1536, 2048}, {2048, 1536}, {1920, 1080}, {960, 540}};

std::string SizeName(const Size& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// A rectangle on the screen, in pixels (y up).
struct ScreenRect {
    std::string name;
    Vector2 min{0.0f};
    Vector2 max{0.0f};

    bool Overlaps(const ScreenRect& o) const {
        // Touching edges are not an overlap; a pixel of rounding is not either.
        constexpr float kSlack = 0.5f;
        return min.x < o.max.x - kSlack && o.min.x < max.x - kSlack && min.y < o.max.y - kSlack &&
               o.min.y < max.y - kSlack;
    }
    bool Inside(const Size& s) const {
        return min.x >= -0.5f && min.y >= -0.5f && max.x <= s.width + 0.5f && max.y <= s.height + 0.5f;
    }
};

std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << r.name << " [" << r.min.x << ", " << r.min.y << " .. " << r.max.x << ", " << r.max.y << "]";
}

std::filesystem::path SourceRoot() {
    const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".");
}

class ShippedScreensTest : public EconomyFixture {
protected:
    ShippedScreensTest() {
        Apps::RegisterAllTypes(TypeRegistry::Global());
        RegisterPresentationAnimatedProperties();
        auto disk = std::make_shared<DiskContentFiles>(SourceRoot() / "content");
        ContentLibrary::SetMain(std::make_shared<ContentLibrary>(disk));
    }
    ~ShippedScreensTest() override {
        host.reset();
        world.reset();
        ContentLibrary::SetMain(nullptr);
        LaunchOptions::SetCurrent(LaunchOptions{});
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        Time::SetTimeScale(1.0f);
    }

    // The game launched at a level index on a screen of the given size, up to its start screen.
    void Launch(int level, const Size& size) {
        LaunchOptions options;
        options.level = level;
        LaunchOptions::SetCurrent(options);
        Screen::SetSize(size.width, size.height);
        ASSERT_FALSE(LoadScene(ContentLibrary::Main(), Apps::kMainScenePath).empty());
        Step(3);
    }
    // A new screen size for the running game; the layout follows in the next frame.
    void Resize(const Size& size) {
        Screen::SetSize(size.width, size.height);
        Step();
    }

    GameObject* Find(const std::string& name) const {
        std::vector<Transform*> pending;
        for (GameObject* root : world->Roots())
            pending.push_back(root->transform());
        while (!pending.empty()) {
            Transform* t = pending.back();
            pending.pop_back();
            if (t->gameObject()->Name() == name) return t->gameObject();
            for (Transform* child : t->Children())
                pending.push_back(child);
        }
        ADD_FAILURE() << "no object " << name << " in the scene";
        return nullptr;
    }

    ScreenRect RectOf(const std::string& name) const {
        GameObject* object = Find(name);
        auto* rt = object ? object->GetComponent<RectTransform>() : nullptr;
        if (!rt) {
            ADD_FAILURE() << name << " has no rectangle";
            return ScreenRect{name};
        }
        return RectOf(*rt);
    }
    static ScreenRect RectOf(const RectTransform& rt) {
        ScreenRect rect{rt.gameObject()->Name()};
        Vector3 corners[4];
        rt.GetWorldCorners(corners);
        rect.min = Vector2(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y));
        rect.max = Vector2(std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
        return rect;
    }

    // The box on the screen around everything a hammer in the player's hands draws.
    std::vector<ScreenRect> HammersOnScreen() const {
        std::vector<ScreenRect> rects;
        Camera* camera = Camera::Main();
        if (!camera) {
            ADD_FAILURE() << "no main camera";
            return rects;
        }
        for (Game::Hammer* hammer : FindAll<Game::Hammer>()) {
            if (!hammer->gameObject()->IsActiveInHierarchy()) continue;
            ScreenRect rect{"hammer " + hammer->gameObject()->Name(), Vector2(1e9f), Vector2(-1e9f)};
            std::vector<Renderer*> renderers;
            hammer->gameObject()->GetComponentsInChildren<Renderer>(renderers);
            for (Renderer* renderer : renderers) {
                const Bounds b = renderer->Bounds();
                for (int i = 0; i < 8; ++i) {
                    const Vector3 corner(i & 1 ? b.Max().x : b.Min().x, i & 2 ? b.Max().y : b.Min().y,
                                         i & 4 ? b.Max().z : b.Min().z);
                    const Vector3 p = camera->WorldToScreenPoint(corner);
                    rect.min = glm::min(rect.min, Vector2(p.x, p.y));
                    rect.max = glm::max(rect.max, Vector2(p.x, p.y));
                }
            }
            if (!renderers.empty()) rects.push_back(rect);
        }
        return rects;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (GameObject* root : world->Roots()) {
            std::vector<T*> found;
            root->GetComponentsInChildren<T>(found, false);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    static void ExpectApart(const std::vector<ScreenRect>& rects, const Size& size) {
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(rects[i].Inside(size)) << rects[i] << " leaves the screen";
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].Overlaps(rects[j])) << rects[i] << " lies over " << rects[j];
        }
    }

    // Every label that shows draws inside its box (a trailing line break, as a price has, draws nothing).
    void ExpectLabelsFit() const {
        for (UIText* text : FindAll<UIText>()) {
            if (!text->IsActiveAndEnabled() || text->text.empty()) continue;
            const TextLayout& layout = text->CurrentLayout();
            const ScreenRect box = RectOf(*text->GetRectTransform());
            const Vector2 size = box.max - box.min;
            for (const GlyphQuad& glyph : layout.quads) {
                const bool inside = glyph.min.x >= -1.0f && glyph.min.y >= -1.0f &&
                                    glyph.max.x <= size.x + 1.0f && glyph.max.y <= size.y + 1.0f;
                if (!inside) {
                    ADD_FAILURE() << "\"" << text->text << "\" (" << text->gameObject()->Name()
                                  << ") runs out of its box of " << size.x << " x " << size.y << " pixels";
                    break;
                }
            }
        }
    }
};

TEST_F(ShippedScreensTest, TheStartScreenHoldsTogetherAtEverySize) {
    Launch(2, kSizes[0]); // level 3: the upgrade cards show
    ASSERT_TRUE(Find("UpgradePanel")->IsActiveInHierarchy());
    for (const Size& size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        Resize(size);
        const std::vector<ScreenRect> shown = {
            RectOf("PauseButton"), RectOf("LevelNumber"), RectOf("CoinCounter"),  RectOf("ProgressMarks"),
            RectOf("HapticsOn"),   RectOf("TapBadge"),    RectOf("UpgradePanel"), RectOf("TargetIndicator")};
        ExpectApart(shown, size);
        ExpectLabelsFit();
        // The marker pulses over the scene, in its upper half: where the enemies are aimed at.
        const ScreenRect marker = RectOf("TargetIndicator");
        EXPECT_GT((marker.min.y + marker.max.y) * 0.5f, size.height * 0.5f);
        // The cards cover the hands and the hammers whole rather than cutting through them.
        const ScreenRect panel = RectOf("UpgradePanel");
        for (const ScreenRect& hammer : HammersOnScreen())
            EXPECT_LE(hammer.max.y, panel.max.y) << hammer << " sticks out above the cards";
    }
}

TEST_F(ShippedScreensTest, TheTutorialTextsStayOffTheHudAndThePlayersHammers) {
    struct Case {
        int level;
        const char* text;
    };
    // Level 1: the aiming hint and "Release to shoot" while the first finger is down; level 2: the
    // hammer-shot prompt (shown here without waiting for a hammer in the air).
    for (const Case c : {Case{0, "ReleaseToShoot"}, Case{1, "PromptBadge"}}) {
        for (const Size& size : kSizes) {
            SCOPED_TRACE(testing::Message() << "level " << c.level + 1 << " at " << SizeName(size));
            Restart();
            Launch(c.level, size);
            FindAll<Game::GameStartScript>().front()->StartGame();
            Step();
            if (c.level == 1) Find("PromptCanvas")->SetActive(true);
            // A finger down above the player, held while the hand winds up.
            const Vector2 finger(size.width * 0.45f, size.height * 0.45f);
            world->GetInput().PushFingerDown(1, finger);
            Step(20);
            GameObject* hint = Find("HoldToAim");
            EXPECT_TRUE(hint->IsActiveInHierarchy()) << "the player has not thrown yet";
            EXPECT_TRUE(Find(c.text)->IsActiveInHierarchy());
            std::vector<ScreenRect> shown = {RectOf("PauseButton"), RectOf("LevelNumber"),
                                             RectOf("CoinCounter"), RectOf("ProgressMarks"),
                                             RectOf("HoldToAim"),   RectOf(c.text)};
            ExpectApart(shown, size);
            ExpectLabelsFit();
            for (const ScreenRect& hammer : HammersOnScreen()) {
                EXPECT_FALSE(hammer.Overlaps(RectOf("HoldToAim"))) << hammer;
                EXPECT_FALSE(hammer.Overlaps(RectOf(c.text))) << hammer;
            }
            world->GetInput().PushFingerUp(1, finger);
            Step();
        }
    }
}

TEST_F(ShippedScreensTest, TheEndScreensHoldTogetherAtEverySize) {
    for (const bool success : {false, true}) {
        SCOPED_TRACE(success ? "won" : "lost");
        Restart();
        Launch(2, kSizes[0]);
        FindAll<Game::GameStartScript>().front()->StartGame();
        Step();
        // A player who never threw: the aiming hint still shows when the level is decided.
        ASSERT_TRUE(Find("HoldToAim")->IsActiveInHierarchy());
        Game::GameManager::Current()->FinishLevel(success);
        StepSeconds(3.5); // the level-end wait, in real time
        const char* screen = success ? "WinScreen" : "LoseScreen";
        ASSERT_TRUE(Find(screen)->IsActiveInHierarchy());
        EXPECT_FALSE(Find("HoldToAim")->IsActiveInHierarchy()) << "the hint has nothing left to teach";
        for (const Size& size : kSizes) {
            SCOPED_TRACE(SizeName(size));
            Resize(size);
            ExpectApart({RectOf("PauseButton"), RectOf("ReplayButton"), RectOf("CoinCounter"),
                         RectOf("ProgressMarks"), RectOf("LevelNumberAfter"), RectOf(screen)},
                        size);
            ExpectLabelsFit();
        }
    }
}

// The start screen with its upgrade cards, drawn.
class ShippedStartScreenPicture : public ShippedScreensTest, public testing::WithParamInterface<Size> {
protected:
    Image Picture(const Size& size) {
        // Kept to the end of the process, like the other picture tests' context: Mesa's contexts are not
        // torn down at exit (the map is never destroyed, so the leak checker still reaches them).
        static auto& contexts = *new std::map<std::pair<int, int>, OffscreenContext*>;
        OffscreenContext*& context = contexts[{size.width, size.height}];
        if (!context) context = new OffscreenContext(size.width, size.height);
        context->MakeCurrent();
        EXPECT_TRUE(context->IsValid()) << "no offscreen OpenGL ES 3 context: " << context->Error();
        world->SetPresenting(true);
        Step(2);
        Image picture;
        SceneRenderer& renderer = SceneRenderer::Of(*world);
        EXPECT_TRUE(renderer.ReadPixels(picture));
        renderer.ReleaseGraphics();
        world->SetPresenting(false);
        return picture;
    }
};

TEST_P(ShippedStartScreenPicture, MatchesItsReference) {
    const Size size = GetParam();
    Launch(2, size);
    Step(30);
    const Image picture = Picture(size);
    const std::string name = "shipped_start_screen_" + SizeName(size) + ".png";
    const std::filesystem::path output = std::filesystem::path(SCREEN_TEST_OUTPUT_DIR) / name;
    KeepPicture(picture, output);
    ExpectMatchesReferencePicture(picture, (SourceRoot() / "tests/game/screens/reference" / name).string(),
                                  0.002, output.string());
}

INSTANTIATE_TEST_SUITE_P(ThreeSizes, ShippedStartScreenPicture,
                         testing::Values(Size{388, 691}, Size{540, 960}, Size{1080, 1920}),
                         [](const testing::TestParamInfo<Size>& info) { return SizeName(info.param); });

} // namespace
} // namespace Tallowmere::Testing
