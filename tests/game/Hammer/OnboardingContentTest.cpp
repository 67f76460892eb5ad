// The shipped onboarding templates (content/templates/onboarding) as a level author places them: a level
// file that points them at its player and an enemy through overrides, and the hammer-shot template played
// in the arena of HammerFixture.

#include "tests/game/Hammer/HammerFixture.h"

#include "game/Game/HammerShotOnboarding.h"
#include "game/Game/ObjectTracker.h"
#include "game/Game/ShootHereArrow.h"
#include "game/Game/ToggleOnboardingObject.h"
#include "game/Game/TutorialManager.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIRegistration.h"
#include "engine/ui/UIText.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Tallowmere;
using namespace Tallowmere::Engine;

namespace {

// Loads the shipped JSON templates into the fixture's file library and checks that they work when
// placed in a level and when played. The content directory is found below TALLOWMERE_SOURCE_DIR,
// or below the working directory when that is not set. The test class copies the JSON files in its
// constructor, so the tests can instantiate them by their path relative to that directory. The
// first test wires templates together through a level file and inspects the result before the run;
// the second plays one template with a real throw.
std::filesystem::path ContentRoot() {
    const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "content";
}

// The engine's full descriptions of the UI, render and physics types, before the arena's fixtures register
// their smaller stand-ins (a type registered once keeps its first description).
struct EngineTypesFirst {
    EngineTypesFirst() {
        TypeRegistry& types = TypeRegistry::Global();
        RegisterPhysicsTypes(types);
        RegisterAnimationTypes(types);
        RegisterRenderTypes(types);
        RegisterUITypes(types);
    }
};

class OnboardingContentTest : private EngineTypesFirst, public Tallowmere::Testing::HammerFixture {
protected:
    OnboardingContentTest() {
        // The shipped content, copied into the fixture's library beside the test's own files.
        const std::filesystem::path root = ContentRoot();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            files->Add(std::filesystem::relative(entry.path(), root).generic_string(), text.str());
        }
    }

    // Returns the component T of the first object below root that has this name and carries a T,
    // or null when there is none. Objects that are switched off are found too, which the hidden
    // arrow and prompts need.
    template <class T>
    static T* Find(GameObject* root, const std::string& name) {
        T* found = nullptr;
        World::Current()->ForEachObject([&](GameObject* o) {
            if (!found && o->Name() == name && o->transform()->IsChildOf(root->transform()))
                found = o->GetComponent<T>();
        });
        return found;
    }
};

TEST_F(OnboardingContentTest, ALevelPointsTheTemplatesAtItsPlayerAndEnemyThroughOverrides) {
    ASSERT_TRUE(std::filesystem::exists(ContentRoot() / "templates/onboarding")) << ContentRoot();
    // A $id names an object of the level and a $ref points at it, also from inside the overrides
    // of a template. The override targets shootHere and onboarding are ids within the templates
    // themselves. The same kind of reference fills an object field for the enemy and a Player
    // component field for the hero.
    files->Add("levels/tutorial.json", R"({"template": {"name": "Tutorial", "children": [
        {"$id": "player", "name": "Hero", "components": [{"$type": "Player"}]},
        {"$id": "enemy1", "name": "Enemy1", "position": [0, 0, 9]},
        {"$template": "templates/onboarding/release-to-shoot.json", "overrides": [
            {"target": "shootHere", "fields": {"_targetObject": {"$ref": "enemy1"}}}]},
        {"$template": "templates/onboarding/hammer-shot.json", "overrides": [
            {"target": "onboarding", "fields": {"TargetPlayer": {"$ref": "player"}}}]}]}})");
    GameObject* tutorial =
        InstantiateTemplate("levels/tutorial.json", InstantiateOptions().Parent(arena->transform()));
    ASSERT_TRUE(tutorial);
    // A single frame without StartRun: the pieces exist but the run has not begun, so the prompts
    // and arrows have to be off.
    Step();

    auto* onboarding = Find<Game::HammerShotOnboarding>(tutorial, "HammerShotOnboarding");
    ASSERT_TRUE(onboarding);
    EXPECT_EQ(onboarding->TargetPlayer.Get(), Find<Game::Player>(tutorial, "Hero"));
    ASSERT_TRUE(onboarding->_toggleUI && onboarding->_arrow);
    GameObject* promptCanvas = onboarding->_toggleUI->_targetObject.Get();
    ASSERT_TRUE(promptCanvas);
    EXPECT_FALSE(promptCanvas->IsActiveSelf()) << "the prompt waits for the onboarding";
    ASSERT_TRUE(onboarding->_arrow->_renderer);
    EXPECT_FALSE(onboarding->_arrow->_renderer->IsEnabled());

    auto* release = Find<Game::TutorialManager>(tutorial, "ReleaseToShootTutorial");
    ASSERT_TRUE(release && release->releaseToShoot);
    EXPECT_FALSE(release->releaseToShoot->IsActiveSelf());
    // The argument true includes inactive objects; the text is below an object that was just found
    // switched off.
    ASSERT_TRUE(release->releaseToShoot->GetComponentInChildren<UIText>(true));
    EXPECT_EQ(release->releaseToShoot->GetComponentInChildren<UIText>(true)->text, "Release to shoot");
    auto* arrow = Find<Game::ShootHereArrow>(tutorial, "ShootHereArrow");
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->_targetObject.Get(), Find<Transform>(tutorial, "Enemy1")->gameObject());
    EXPECT_FALSE(arrow->gameObject()->IsActiveSelf()) << "hidden until the counted touch";

    // Neither canvas takes touches: the player aims through them.
    World::Current()->ForEachObject([&](GameObject* o) {
        // The walk covers the whole world, so objects outside the tutorial, such as the arena's
        // own, are skipped.
        if (!o->transform()->IsChildOf(tutorial->transform())) return;
        EXPECT_FALSE(o->GetComponent<GraphicRaycaster>()) << o->Name();
        if (auto* graphic = o->GetComponent<Graphic>()) {
            EXPECT_FALSE(graphic->raycastTarget) << o->Name();
        }
    });
    // A warning from a template points to a reference its author left unset, so each one fails the
    // test unless it starts with the player's prefix.
    for (const LogEntry& entry : log.entries) {
        // The bare stand-in player misses its own poses; the onboarding pieces miss nothing.
        if (entry.level == LogLevel::Warning && entry.text.rfind("Player on", 0) != 0)
            ADD_FAILURE() << entry.text;
    }
}

TEST_F(OnboardingContentTest, TheHammerShotTemplateShowsItsPromptAndArrowForALoneHammer) {
    // Made inactive so that TargetPlayer is set before the onboarding wakes; it is switched on two
    // steps later.
    GameObject* copy = InstantiateTemplate("templates/onboarding/hammer-shot.json",
                                           InstantiateOptions().Parent(arena->transform()).Inactive());
    auto* onboarding = copy->GetComponent<Game::HammerShotOnboarding>();
    onboarding->TargetPlayer = player;
    copy->SetActive(true);
    GameObject* promptCanvas = onboarding->_toggleUI->_targetObject.Get();
    Begin();
    // Throws one hammer, that of rig 1. The 0.6 s that follow pass the half second the prompt
    // waits for, while the hammer's retrieve wait of 1 s keeps it out.
    Tap({100.0f, 150.0f});
    StepSeconds(0.6);
    EXPECT_TRUE(promptCanvas->IsActiveInHierarchy());
    EXPECT_TRUE(onboarding->_arrow->_renderer->IsEnabled());
    EXPECT_EQ(onboarding->_arrow->TargetObject.Get(), rigs[1].hammer->gameObject());
    // Only the height is compared, because the exact offset belongs to the template and may be
    // tuned there.
    EXPECT_GT(onboarding->_arrow->transform()->Position().y, rigs[1].hammer->transform()->Position().y)
        << "above the hammer";
    EXPECT_FLOAT_EQ(TimeScale(), Game::HammerShotOnboarding::kPromptTimeScale);
}

} // namespace
