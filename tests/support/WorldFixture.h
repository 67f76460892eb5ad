#pragma once
// A headless world stepped with a fixed frame delta, for tests: create objects, step frames, read state
// and log lines.

#include "engine/core/Application.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tallowmere::Testing {

class WorldFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    WorldFixture() {
        Engine::Application::ResetRunState();
        Engine::Application::SetHeadless(true);
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
        Engine::Random::InitState(12345);
        world = std::make_unique<Engine::World>();
        host = std::make_unique<Engine::Host>(*world);
        host->SetFixedDelta(kFrame);
    }
    ~WorldFixture() override {
        host.reset();
        world.reset();
        Engine::Application::ResetRunState();
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Info);
    }

    // Runs `count` frames of the fixed delta.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            host->RunFrame();
    }
    // Runs frames until `seconds` of host clock have passed.
    void StepSeconds(double seconds) { host->RunSeconds(seconds); }

    Engine::GameObject* Create(const char* name = "Object", Engine::Transform* parent = nullptr,
                               bool active = true) {
        return Engine::GameObject::Create(name, parent, active);
    }

    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::Host> host;
    Engine::MemoryLogSink log;
};

} // namespace Tallowmere::Testing
