#pragma once
// The runner sample's shipped scene in a phone-sized headless world with a fixed 60 Hz delta and a
// preference store of its own, started at a chosen level, with the runner's bot when a test wants it.

#include "apps/game/AllTypes.h"
#include "samples/runner/RunnerBot.h"
#include "samples/runner/RunnerGameManager.h"
#include "samples/runner/RunnerLevel.h"
#include "samples/runner/RunnerSample.h"

#include "framework/Player/PlayerMovement.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlayerPrefs.h"

#include "tests/engine/platform/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Tallowmere::Testing {

class RunnerSampleFixture : public WorldFixture {
protected:
    RunnerSampleFixture() {
        Engine::Screen::SetSize(540, 960);
        Engine::PlayerPrefs::Open(prefsFolder.Path().string());
        Apps::RegisterAllTypes(Engine::TypeRegistry::Global());
        const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
        auto disk = std::make_shared<Engine::DiskContentFiles>(std::filesystem::path(source ? source : ".") /
                                                               "content");
        Engine::ContentLibrary::SetMain(std::make_shared<Engine::ContentLibrary>(disk));
    }
    ~RunnerSampleFixture() override {
        Engine::LaunchOptions::SetCurrent(Engine::LaunchOptions{});
        Engine::ContentLibrary::SetMain(nullptr);
        Engine::PlayerPrefs::Close();
        Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    }

    // The scene, starting at `level`; the bot plays when asked.
    void Start(int level, bool withBot) {
        Engine::LaunchOptions options;
        options.level = level;
        Engine::LaunchOptions::SetCurrent(options);
        Samples::Runner::BuildRunner(*world);
        if (withBot)
            bot = static_cast<Samples::Runner::RunnerBot*>(
                world->AddModule(std::make_unique<Samples::Runner::RunnerBot>(*world)));
        Step();
    }
    Samples::Runner::RunnerGameManager* Manager() const {
        return Samples::Runner::RunnerGameManager::Current();
    }
    Core::RunState State() const { return Manager()->CurrentRunState(); }
    // Steps until the run is decided or `seconds` of game time have passed; whether it was decided.
    bool RunUntilDecided(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            Step();
            if (State() == Core::RunState::RunEnding) return true;
        }
        return false;
    }
    // A finger down in one frame, up in the next.
    void FingerTap(const Engine::Vector2& at) {
        world->GetInput().PushFingerDown(1, at);
        Step();
        world->GetInput().PushFingerUp(1, at);
        Step();
    }
    Engine::Vector3 RunnerPosition() const { return Player::PlayerMovement::I->transform()->Position(); }

    // A preference store of the test's own (the coin balance, the level reached).
    TempFolder prefsFolder;
    Samples::Runner::RunnerBot* bot = nullptr;
};

} // namespace Tallowmere::Testing
