#pragma once
// A small arena built in code for the hammer tests: input, a UI event system, a main camera looking down
// +z from (0, 1.5, -10), the game manager playing a level placed in the scene (no level list), the upgrade
// loader, and in the level a player with two hand rigs, each with its animator (wind-up, throw swing,
// catch), model selector and one hammer model (body, box collider, trail, impact particles, homing).
// Nothing has started: Begin() runs the first frame and starts the run. Touches go through the engine's
// input, so the real path runs: InputManager, the player, the throwers.

#include "tests/game/GameFlowFixture.h"

#include "game/Game/Economy/UpgradeLoader.h"
#include "game/Game/Flow/GameManager.h"
#include "game/Game/Flow/Level.h"
#include "game/Game/Hammer/Hammer.h"
#include "game/Game/Hammer/HammerThrower.h"
#include "game/Game/Hammer/HeatSeakingHammer.h"
#include "game/Game/Hammer/ParticleOnCollision.h"
#include "game/Game/Hammer/Player.h"
#include "game/Game/Hammer/SelectObjectWithModifier.h"
#include "game/Game/Hammer/TargetIndicatorController.h"

#include "framework/Core/InputManager.h"
#include "framework/Core/PlayerPose.h"

#include "engine/animation/AnimationClipBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/HapticsRecorder.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIFactory.h"

#include <functional>
#include <memory>
#include <string>

namespace Tallowmere::Testing {

class HammerFixture : public GameFlowFixture {
protected:
    struct Rig {
        Engine::GameObject* object = nullptr;
        Game::HammerThrower* thrower = nullptr;
        Engine::Animator* animator = nullptr;
        Engine::Transform* arm = nullptr;
        Engine::Transform* hand = nullptr;
        Game::Hammer* hammer = nullptr;
        Game::HeatSeakingHammer* seek = nullptr;
        Engine::Rigidbody* body = nullptr;
        Engine::BoxCollider* collider = nullptr;
        Engine::TrailRenderer* trail = nullptr;
        Game::ParticleOnCollision* particles = nullptr;
        Game::SelectObjectWithModifier* selector = nullptr;
    };

    // The hammer's rest position below its hand.
    static inline const Engine::Vector3 kHammerRest{0.0f, 0.0f, 0.3f};
    static constexpr float kThrowSpeed = 20.0f;

    HammerFixture() {
        Engine::Physics::ResetSettings();
        Core::PlayerPose::Reset();
        Game::TargetIndicatorController::staticOffset = Engine::Vector2(0.0f);
        Game::TargetIndicatorController::OffsetTouchPos = Engine::Vector2(0.0f);
        Build();
    }
    ~HammerFixture() override { Engine::Physics::ResetSettings(); }

    // The hammer rig's controller: a wind-up on aiming, a swing on the throw, a squeeze of the hand on the
    // catch, back to idle after it.
    static std::shared_ptr<Engine::AnimatorController> RigController() {
        using B = Engine::AnimationClipBuilder;
        auto windUp =
            B("WindUp").TransformKeys("Arm", "localRotation", {{0.0f, {0, 0, 0}}, {0.25f, {-70, 0, 0}}});
        auto swing =
            B("ThrowSwing").TransformKeys("Arm", "localRotation", {{0.0f, {-70, 0, 0}}, {0.2f, {40, 0, 0}}});
        auto squeeze =
            B("Catch").TransformKeys("Arm", "localRotation", {{0.0f, {40, 0, 0}}, {0.2f, {0, 0, 0}}});
        return Engine::AnimatorControllerBuilder("HammerRig")
            .Trigger("IsTargeting")
            .Trigger("IsThrown")
            .Trigger("IsCaught")
            .State("Idle")
            .State("WindUp", windUp.Build())
            .State("Throw", swing.Build())
            .State("Catch", squeeze.Build())
            .Transition("Idle", "WindUp")
            .If("IsTargeting")
            .Transition("WindUp", "Throw")
            .If("IsThrown")
            .AnyState("Catch")
            .If("IsCaught")
            .CanTransitionToSelf(false)
            .Transition("Catch", "Idle")
            .ExitTime(1.0f)
            .Build();
    }

    Rig MakeRig(const char* name, Engine::Transform* parent, Engine::Vector3 position) {
        Rig rig;
        rig.object = Create(name, parent);
        rig.object->transform()->SetLocalPosition(position);
        rig.animator = rig.object->AddComponent<Engine::Animator>();
        rig.animator->SetController(RigController());
        rig.arm = Create("Arm", rig.object->transform())->transform();
        rig.hand = Create("Hand", rig.arm)->transform();
        Engine::GameObject* model = Create((std::string("Hammer") + name).c_str(), rig.hand);
        model->transform()->SetLocalPosition(kHammerRest);
        rig.body = model->AddComponent<Engine::Rigidbody>();
        rig.body->SetIsKinematic(true);
        rig.body->SetUseGravity(false);
        rig.body->SetCollisionDetectionMode(Engine::CollisionDetection::Continuous);
        rig.collider = model->AddComponent<Engine::BoxCollider>();
        rig.collider->SetSize({0.3f, 0.3f, 0.6f});
        rig.collider->SetEnabled(false);
        rig.trail = model->AddComponent<Engine::TrailRenderer>();
        rig.particles = model->AddComponent<Game::ParticleOnCollision>();
        rig.hammer = model->AddComponent<Game::Hammer>();
        rig.hammer->_particleOnCollision = rig.particles;
        rig.seek = model->AddComponent<Game::HeatSeakingHammer>();
        rig.selector = rig.object->AddComponent<Game::SelectObjectWithModifier>();
        rig.selector->SelectableObjects = {model};
        rig.thrower = rig.object->AddComponent<Game::HammerThrower>();
        rig.thrower->_animator = rig.animator;
        rig.thrower->HammerSelector = rig.selector;
        rig.thrower->_throwSpeed = kThrowSpeed;
        rig.thrower->_hammerRetrieveWaitTime = 1.0f;
        rig.thrower->_rotationSpeed = 360.0f;
        return rig;
    }

    void Build() {
        input = Create("Input")->AddComponent<Core::InputManager>();
        events = Engine::UIFactory::CreateEventSystem();
        Engine::GameObject* eye = Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.0f, 1.5f, -10.0f});
        camera = eye->AddComponent<Engine::Camera>();
        // The game manager names the level of its analytics events by the level manager's index.
        levels = Create("Levels")->AddComponent<Core::LevelManager>();
        Engine::GameObject* gameObject = Create("Game");
        game = gameObject->AddComponent<Game::GameManager>();
        game->FadeInTime = game->FadeOutTime = 0.0f;
        Create("Upgrades")->AddComponent<Game::UpgradeLoader>();

        // Built inactive and switched on once its fields are set, as a loaded level is.
        arena = Create("Arena", nullptr, false);
        level = arena->AddComponent<Game::Level>();
        game->Level = level;
        Engine::GameObject* playerObject = Create("Player", arena->transform());
        playerObject->SetTag("Player");
        auto* playerBody = playerObject->AddComponent<Engine::Rigidbody>();
        playerBody->SetIsKinematic(true);
        auto* trigger = playerObject->AddComponent<Engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetCenter({0.0f, 1.0f, 0.0f});
        trigger->SetSize({1.0f, 2.0f, 1.0f});
        eyePoint = Create("Eye", playerObject->transform())->transform();
        eyePoint->SetLocalPosition({0.0f, 1.6f, 0.0f});
        feetPoint = Create("Feet", playerObject->transform())->transform();
        rigs[0] = MakeRig("A", playerObject->transform(), {-0.6f, 1.2f, 0.0f});
        rigs[1] = MakeRig("B", playerObject->transform(), {0.6f, 1.2f, 0.0f});
        player = playerObject->AddComponent<Game::Player>();
        player->hammerThrowers = {rigs[0].thrower, rigs[1].thrower};
        player->_eyeTransform = eyePoint;
        player->_feetTransform = feetPoint;
        player->CanThrowHammer = true;
        arena->SetActive(true);
    }

    // The first frame (the level is initialized) and the start of the run.
    void Begin() {
        Step();
        StartRun();
        Step();
    }

    // --- Touches through the engine's input; each runs one frame ---
    void Down(Engine::Vector2 p, int finger = 0) {
        world->GetInput().PushFingerDown(finger, p);
        Step();
    }
    void Move(Engine::Vector2 p, int finger = 0) {
        world->GetInput().PushFingerMove(finger, p);
        Step();
    }
    void Up(Engine::Vector2 p, int finger = 0) {
        world->GetInput().PushFingerUp(finger, p);
        Step();
    }
    // Down, one drag frame, up at the same point.
    void Tap(Engine::Vector2 p) {
        Down(p);
        Move(p);
        Up(p);
    }

    // The screen point of a world point.
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const {
        Engine::Vector3 s = camera->WorldToScreenPoint(world);
        return Engine::Vector2(s.x, s.y);
    }
    Engine::Vector3 RayDirection(Engine::Vector2 screen) const {
        return camera->ScreenPointToRay(Engine::Vector3(screen, 0.0f)).direction;
    }

    // Steps until `done` holds, at most `seconds` of host time; whether it held.
    bool StepUntil(const std::function<bool()>& done, double seconds = 20.0) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // A template made as a scene object: an active object below an inactive holder, so that its copies
    // are active and the original never runs.
    Engine::TemplateRef<Engine::GameObject> TemplateObject(const char* name) {
        if (!templates) templates = Create("[Test templates]", nullptr, false);
        return Engine::TemplateRef<Engine::GameObject>(Create(name, templates->transform()));
    }

    // Parks a thrown hammer at a point, at rest (a hammer lying in the level). Call it after the step that
    // launched the hammer: the launch is a velocity change that waits for the next step.
    static void Park(Rig& rig, Engine::Vector3 where) {
        rig.body->SetPosition(where);
        rig.body->SetVelocity(Engine::Vector3(0.0f));
        rig.body->SetAngularVelocity(Engine::Vector3(0.0f));
    }

    static float TimeScale() { return Engine::Time::TimeScale(); }
    // The error lines logged so far, one a line.
    std::string Errors() const {
        std::string text;
        for (const Engine::LogEntry& e : log.entries)
            if (e.level == Engine::LogLevel::Error) text += e.text + "\n";
        return text;
    }

    Core::InputManager* input = nullptr;
    Engine::EventSystem* events = nullptr;
    Engine::Camera* camera = nullptr;
    Core::LevelManager* levels = nullptr;
    Game::GameManager* game = nullptr;
    Engine::GameObject* arena = nullptr;
    Game::Level* level = nullptr;
    Game::Player* player = nullptr;
    Engine::Transform* eyePoint = nullptr;
    Engine::Transform* feetPoint = nullptr;
    Rig rigs[2];
    Engine::GameObject* templates = nullptr;
    Engine::HapticsRecorder haptics;
};

} // namespace Tallowmere::Testing
