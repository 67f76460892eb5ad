#pragma once
// A headless world with its own data folder and preference store, for the coin balance, upgrades and
// saved records. Restart() ends the world as a killed app would (nothing more is saved) and reads the
// store back from disk, so a test sees only what was made durable.

#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"

#include "engine/platform/DataFiles.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include <memory>
#include <vector>

namespace Tallowmere::Testing {

class EconomyFixture : public WorldFixture {
protected:
    EconomyFixture() {
        Engine::DataFiles::UseFolder(folder.Path());
        Engine::PlayerPrefs::Open(folder.Path().string());
    }
    ~EconomyFixture() override {
        Engine::PlayerPrefs::Close();
        Engine::Application::SetCanPersistData(true);
    }

    // The app is killed and started again: objects go without saving, unsaved preferences are lost.
    void Restart() {
        host.reset();
        world.reset();
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::Open(folder.Path().string());
        world = std::make_unique<Engine::World>();
        host = std::make_unique<Engine::Host>(*world);
        host->SetFixedDelta(kFrame);
    }

    // The value on disk, not in memory.
    int StoredInt(const char* key, int fallback = -1) {
        if (!std::filesystem::exists(folder / "prefs.json")) return fallback;
        const auto values = Engine::PlayerPrefs::Decode(TempFolder::Read(folder / "prefs.json"));
        auto it = values.find(key);
        if (it == values.end()) return fallback;
        const int32_t* value = std::get_if<int32_t>(&it->second);
        return value ? *value : fallback;
    }

    // The game's holder with a whole-number "coin" resource (default range); its first frame (Step) loads
    // the stored balance.
    Core::GameResourceHolder* CreateCoinHolder(const char* name = "Resources") {
        auto* holder = Create(name)->AddComponent<Core::GameResourceHolder>();
        holder->_resourceTypes = {"coin"};
        holder->_resources.emplace("coin",
                                   std::make_unique<Core::ResourceInt>(Core::ResourceType{"coin", "", true}));
        return holder;
    }
    static Core::ResourceInt& Coins() { return *Core::GameResourceHolder::I->GetResourceInt("coin"); }

    // A data asset owned by the test.
    template <class T>
    T* Asset() {
        auto asset = std::make_unique<T>();
        T* raw = asset.get();
        assets.push_back(std::move(asset));
        return raw;
    }

    TempFolder folder;
    std::vector<std::unique_ptr<Engine::Object>> assets;
};

} // namespace Tallowmere::Testing
