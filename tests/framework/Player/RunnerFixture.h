#pragma once
// A runner of the kit's five components on a ground box, with a game manager whose run state the test
// sets, stepped one physics step per frame.

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/IRunState.h"
#include "framework/Player/PlayerAnimations.h"
#include "framework/Player/PlayerCollisions.h"
#include "framework/Player/PlayerController.h"
#include "framework/Player/PlayerMovement.h"
#include "framework/Player/PlayerStates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "tests/support/WorldFixture.h"

namespace Tallowmere::Testing {

// A game manager that keeps a run state and plays no level.
class TestRunManager final : public Core::GameManagerBase, public Core::IRunState {
public:
    Core::RunState state = Core::RunState::InRun;
    Core::RunState CurrentRunState() const override { return state; }
    void Start() override {}
};

class RunnerFixture : public WorldFixture {
protected:
    RunnerFixture() { Engine::Physics::ResetSettings(); }
    ~RunnerFixture() override { Engine::Physics::ResetSettings(); }

    TestRunManager* Manager(Core::RunState state) {
        auto* manager = Create("GameManager")->AddComponent<TestRunManager>();
        manager->state = state;
        return manager;
    }
    // A static box whose top is at `top`, from z = -5 to z = 95.
    Engine::BoxCollider* Ground(float top = 0.0f, bool trigger = false, const char* name = "Ground") {
        Engine::GameObject* ground = Create(name);
        ground->transform()->SetPosition({0.0f, top - 0.5f, 45.0f});
        auto* box = ground->AddComponent<Engine::BoxCollider>();
        box->SetSize({10.0f, 1.0f, 100.0f});
        box->SetIsTrigger(trigger);
        return box;
    }
    // The runner standing at `position` (its feet), its box `size` (x wide, y high, z long).
    Player::PlayerMovement* Runner(const Engine::Vector3& position = {0.0f, 0.0f, 0.0f},
                                   const Engine::Vector3& size = {0.5f, 1.0f, 1.03f}) {
        Engine::GameObject* runner = Create("Runner", nullptr, false);
        runner->transform()->SetPosition(position + Engine::Vector3(0.0f, size.y * 0.5f, 0.0f));
        runner->AddComponent<Engine::BoxCollider>()->SetSize(size);
        body = runner->AddComponent<Engine::Rigidbody>();
        body->SetFreezeRotation(true);
        states = runner->AddComponent<Player::PlayerStates>();
        runner->AddComponent<Player::PlayerAnimations>();
        movement = runner->AddComponent<Player::PlayerMovement>();
        runner->AddComponent<Player::PlayerCollisions>();
        runner->AddComponent<Player::PlayerController>();
        runner->SetActive(true);
        return movement;
    }
    // Exactly `steps` physics steps, one per frame.
    void PhysicsSteps(int steps) {
        for (int i = 0; i < steps; ++i)
            world->Frame(static_cast<double>(Engine::Time::FixedDeltaTime()));
    }

    Engine::Rigidbody* body = nullptr;
    Player::PlayerStates* states = nullptr;
    Player::PlayerMovement* movement = nullptr;
};

} // namespace Tallowmere::Testing
