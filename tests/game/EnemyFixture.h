#pragma once
// Small test scenes for enemies, bosses, clear conditions and coins: the game's managers (GameFlowFixture)
// with one level shown, a ground, a main camera, a coin counter on a screen-space canvas, coin and burst
// templates, and enemies built as the level template would hold them (a root body with its collider and
// trigger, two limbs on a joint, a mover, an animator, a coin dropper and a ragdoll controller).

#include "apps/game/AllTypes.h"
#include "tests/game/GameFlowFixture.h"

#include "game/Game/Enemies/BossScript.h"
#include "game/Game/Enemies/Coin.h"
#include "game/Game/Enemies/CoinDrop.h"
#include "game/Game/Enemies/CoinDropper.h"
#include "game/Game/Enemies/Enemy.h"
#include "game/Game/Enemies/ProjectileEnemy.h"
#include "game/Game/Enemies/RagdollController.h"
#include "game/Game/Enemies/WalkTowardsPlayer.h"
#include "game/Game/Flow/Condition.h"
#include "game/Game/Screens/CoinHUD.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/PlayerPose.h"

#include "engine/animation/AnimationClipBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/content/EventCall.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/HapticsRecorder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIText.h"

#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Testing {

// A condition whose answer the test sets; it counts its evaluations.
class HeldCondition final : public Game::Condition {
public:
    bool holds = true;
    int evaluations = 0;
    bool Evaluate() override {
        ++evaluations;
        return holds;
    }
};

// Notes every authored call it receives, in one journal for the test.
class ReactionProbe final : public Engine::Component {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void Note(const std::string& what) { Journal().push_back(what); }
    static int Count(const std::string& what) {
        int n = 0;
        for (const std::string& entry : Journal())
            n += entry == what ? 1 : 0;
        return n;
    }
};

class EnemyFixture : public GameFlowFixture {
protected:
    // The parts of one enemy.
    struct EnemyRig {
        Game::Enemy* enemy = nullptr;
        Engine::GameObject* object = nullptr;
        Engine::Rigidbody* body = nullptr;
        Engine::CapsuleCollider* capsule = nullptr;
        Engine::BoxCollider* trigger = nullptr;
        Game::WalkTowardsPlayer* mover = nullptr;
        Engine::Animator* animator = nullptr;
        Game::CoinDropper* dropper = nullptr;
        Game::RagdollController* ragdoll = nullptr;
        std::vector<Engine::Rigidbody*> limbs;
        std::vector<Engine::Collider*> limbColliders;
    };

    EnemyFixture() {
        // Every library's types, lower layers first, as the game binary registers them.
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Apps::RegisterAllTypes(types);
        types.Register<ReactionProbe, Engine::Component>(
            "ReactionProbe",
            [](Engine::TypeBuilder<ReactionProbe>& t) { t.Method("Note", &ReactionProbe::Note); });
        ReactionProbe::Journal().clear();
        Engine::Physics::ResetSettings();
        Core::PlayerPose::Reset();
        Game::CoinHUD::Position = Engine::Vector3(0.0f);
    }
    ~EnemyFixture() override {
        Core::PlayerPose::Reset();
        Engine::Time::SetTimeScale(1.0f);
        Engine::Physics::ResetSettings();
    }

    // The game with the first level shown (its run not started; two test levels, or the template files
    // of `levelFiles`), a ground, a main camera, a coin counter and
    // the coin and burst templates. The player stands at `player`, its eye 1.6 higher.
    Scene ShowLevel(Engine::Vector3 player = {0.0f, 0.0f, -20.0f}) {
        Scene scene = CreateGame({2});
        if (!levelFiles.empty()) {
            scene.levels->LevelGroups.clear();
            Core::LevelGroup& group = scene.levels->LevelGroups.emplace_back();
            for (const std::string& file : levelFiles)
                group.Levels.emplace_back(file);
        }
        probe = nullptr;
        PlacePlayer(player);
        Engine::GameObject* ground = Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});

        Engine::GameObject* eye = Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.0f, 6.0f, -14.0f});
        eye->transform()->LookAt(Engine::Vector3(0.0f, 0.0f, 0.0f));
        camera = eye->AddComponent<Engine::Camera>();

        Engine::Canvas* canvas = Engine::UIFactory::CreateCanvas("HUD");
        counterText = Engine::UIFactory::CreateText("Coins", canvas->transform(), "0", 60, {300, 100});
        counterText->GetRectTransform()->Place({1, 1}, {1, 1}, {-200, -100}, {300, 100});
        counter = counterText->gameObject()->AddComponent<Game::CoinHUD>();
        counter->_coinValueText = counterText;

        templates = Create("Templates", nullptr, false);
        coinTemplate = CoinTemplate();
        burstTemplate = Create("Burst", templates->transform());
        burst = burstTemplate->AddComponent<Game::CoinDrop>();
        burst->_coinTemplate = Engine::TemplateRef<Game::Coin>(coinTemplate->gameObject());
        burst->_forcePowerMin = 100.0f;
        burst->_forcePowerMax = 200.0f;
        Step(); // the game starts: the level is shown, the counter publishes its position
        return scene;
    }

    // A coin template (below the inactive templates holder, so that it never runs while its copies do):
    // a small flat dynamic box (a sphere would roll on for ever) worth `worth`.
    Game::Coin* CoinTemplate(float worth = 1.0f, const char* name = "Coin") {
        Engine::GameObject* object = Create(name, templates->transform());
        object->SetTag("Coin");
        object->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 0.06f, 0.3f});
        auto* body = object->AddComponent<Engine::Rigidbody>();
        auto* coin = object->AddComponent<Game::Coin>();
        coin->_rb = body;
        coin->Amount = ModifierSystem::ModifiableNumber(worth, "Amount", {"Coin"}, false);
        return coin;
    }

    static void PlacePlayer(Engine::Vector3 position) {
        Core::PlayerPose::Position = position;
        Core::PlayerPose::FeetPosition = position;
        Core::PlayerPose::EyePosition = position + Engine::Vector3(0.0f, 1.6f, 0.0f);
    }

    static Engine::Transform* Level() { return Core::GameManagerBase::I->ActiveLevel()->transform(); }

    // Idle, Run (while "Run"), Attack (the attack trigger) and Throw (the "Throw" trigger, whose clip
    // calls ThrowProjectile at 0.1 s). The clips move the pelvis a little, as a body animation would.
    static std::shared_ptr<Engine::AnimatorController> EnemyController() {
        using B = Engine::AnimationClipBuilder;
        auto idle = B("Idle")
                        .TransformCurve("Pelvis", "localPosition.y", Engine::Curve::Constant(0, 1, 1.0f))
                        .Loop()
                        .Build();
        auto run = B("Run")
                       .TransformCurve("Pelvis", "localPosition.y",
                                       B::Linear({{0, 1.0f}, {0.2f, 1.1f}, {0.4f, 1.0f}}))
                       .Loop()
                       .Build();
        auto attack = B("Attack")
                          .TransformCurve("Pelvis", "localPosition.y", B::Linear({{0, 1.0f}, {0.5f, 1.2f}}))
                          .Build();
        auto throwClip =
            B("Throw")
                .TransformCurve("Pelvis", "localPosition.y", B::Linear({{0, 1.0f}, {0.3f, 1.0f}}))
                .EventAt(0.1f, "ThrowProjectile")
                .Build();
        return Engine::AnimatorControllerBuilder("Enemy")
            .Bool("Run")
            .Trigger("Attack")
            .Trigger("Throw")
            .State("Idle", idle)
            .State("Run", run)
            .State("Attack", attack)
            .State("Throw", throwClip)
            .Transition("Idle", "Run")
            .If("Run")
            .Transition("Run", "Idle")
            .IfNot("Run")
            .AnyState("Attack")
            .If("Attack")
            .AnyState("Throw")
            .If("Throw")
            .Transition("Attack", "Idle")
            .ExitTime(1.0f)
            .Transition("Throw", "Idle")
            .ExitTime(1.0f)
            .Build();
    }

    // An enemy of type E standing at `position` below `parent` (the level by default), built inactive and
    // then activated as a level's objects are. Its coin dropper drops `coins` coins from the fixture's
    // burst template.
    template <class E = Game::Enemy>
    EnemyRig CreateEnemy(Engine::Vector3 position, float coins = 3.0f, Engine::Transform* parent = nullptr,
                         const char* name = "Runner") {
        EnemyRig rig;
        rig.object = Create(name, parent ? parent : Level(), false);
        rig.object->SetTag("Enemy");
        rig.object->transform()->SetPosition(position);
        rig.body = rig.object->AddComponent<Engine::Rigidbody>();
        rig.body->SetFreezeRotation(true);
        rig.capsule = rig.object->AddComponent<Engine::CapsuleCollider>();
        rig.capsule->SetRadius(0.4f);
        rig.capsule->SetHeight(1.8f);
        rig.capsule->SetCenter({0.0f, 0.9f, 0.0f});
        rig.trigger = rig.object->AddComponent<Engine::BoxCollider>();
        rig.trigger->SetIsTrigger(true);
        rig.trigger->SetSize({1.0f, 2.0f, 1.0f});
        rig.trigger->SetCenter({0.0f, 1.0f, 0.0f});

        Engine::GameObject* pelvis = Create("Pelvis", rig.object->transform());
        pelvis->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        rig.limbColliders.push_back(pelvis->AddComponent<Engine::BoxCollider>());
        static_cast<Engine::BoxCollider*>(rig.limbColliders.back())->SetSize({0.6f, 0.3f, 0.3f});
        rig.limbs.push_back(pelvis->AddComponent<Engine::Rigidbody>());
        Engine::GameObject* chest = Create("Chest", pelvis->transform());
        chest->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
        rig.limbColliders.push_back(chest->AddComponent<Engine::BoxCollider>());
        static_cast<Engine::BoxCollider*>(rig.limbColliders.back())->SetSize({0.6f, 0.6f, 0.3f});
        rig.limbs.push_back(chest->AddComponent<Engine::Rigidbody>());
        auto* spine = chest->AddComponent<Engine::CharacterJoint>();
        spine->SetAnchor({0.0f, -0.3f, 0.0f});
        spine->SetAxis({0.0f, 1.0f, 0.0f});

        rig.mover = rig.object->AddComponent<Game::WalkTowardsPlayer>();
        rig.animator = rig.object->AddComponent<Engine::Animator>();
        rig.animator->SetController(EnemyController());
        rig.dropper = rig.object->AddComponent<Game::CoinDropper>();
        rig.dropper->_coinDropTemplate = Engine::TemplateRef<Game::CoinDrop>(burstTemplate);
        rig.dropper->Amount = ModifierSystem::ModifiableNumber(coins, "Amount", {"CoinDrop"}, false);
        rig.ragdoll = rig.object->AddComponent<Game::RagdollController>();
        rig.ragdoll->animator = rig.animator;
        auto* enemy = rig.object->AddComponent<E>();
        enemy->_coinDropper = rig.dropper;
        enemy->ragdollController = rig.ragdoll;
        enemy->walkTowardsPlayer = rig.mover;
        enemy->enemyAnimator = rig.animator;
        rig.enemy = enemy;
        rig.object->SetActive(true);
        return rig;
    }

    // A hammer: a kinematic sphere tagged "Attack" (or `tag`) at `position`, in the active level (or
    // below `parent`).
    Engine::GameObject* Hammer(Engine::Vector3 position, const char* tag = "Attack",
                               Engine::Transform* parent = nullptr) {
        Engine::GameObject* hammer = Create("Hammer", parent ? parent : Level());
        hammer->SetTag(tag);
        hammer->transform()->SetPosition(position);
        hammer->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        hammer->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        return hammer;
    }

    // Whether the rig shows its ragdoll: animator off, limbs physical, the root's colliders off and its
    // body kinematic; or, when `ragdoll` is false, the animated body.
    static void ExpectRagdoll(const EnemyRig& rig, bool ragdoll) {
        EXPECT_EQ(rig.animator->IsEnabled(), !ragdoll);
        for (Engine::Rigidbody* limb : rig.limbs)
            EXPECT_EQ(limb->IsKinematic(), !ragdoll) << limb->Name();
        for (Engine::Collider* collider : rig.limbColliders)
            EXPECT_EQ(collider->IsEnabled(), ragdoll) << collider->Name();
        EXPECT_EQ(rig.capsule->IsEnabled(), !ragdoll);
        EXPECT_EQ(rig.trigger->IsEnabled(), !ragdoll);
        EXPECT_EQ(rig.body->IsKinematic(), ragdoll);
    }

    // The coins below `root`, in hierarchy order.
    static std::vector<Game::Coin*> CoinsBelow(Engine::Transform* root) {
        return root->gameObject()->GetComponentsInChildren<Game::Coin>(true);
    }

    // A call of ReactionProbe::Note(what) on a probe, for authored event lists.
    Engine::EventCall Noting(const std::string& what) {
        if (!probe) probe = Create("Probe")->AddComponent<ReactionProbe>();
        return Engine::EventCall::Bind(probe, "Note", Engine::MethodArgument(what));
    }

    // Level template files to play instead of the test levels.
    std::vector<std::string> levelFiles;
    Engine::GameObject* templates = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::UIText* counterText = nullptr;
    Game::CoinHUD* counter = nullptr;
    Game::Coin* coinTemplate = nullptr;
    Engine::GameObject* burstTemplate = nullptr;
    Game::CoinDrop* burst = nullptr;
    ReactionProbe* probe = nullptr;
    Engine::HapticsRecorder haptics;
};

} // namespace Tallowmere::Testing
