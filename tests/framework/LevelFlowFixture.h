#pragma once
// A headless world with its own data folder and preference store (EconomyFixture), an in-memory content
// tree as the program's library, the level test types, and level templates made as inactive scene objects.

#include "tests/framework/EconomyFixture.h"
#include "tests/framework/LevelTestTypes.h"

#include "framework/Core/LevelManager.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Analytics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Testing {

class LevelFlowFixture : public EconomyFixture {
protected:
    LevelFlowFixture() {
        RegisterLevelTestTypes(Engine::TypeRegistry::Global());
        LevelProbe::Journal().clear();
        LevelProbe::OnAwake = nullptr;
        Engine::RenderSettings::Reset();
        Engine::Analytics::Reset();
        files = std::make_shared<Engine::MemoryContentFiles>();
        Engine::ContentLibrary::SetMain(std::make_shared<Engine::ContentLibrary>(files));
        skies = {Engine::Material::CreateSky(Engine::Color(0, 0, 1), Engine::Color(1, 1, 1),
                                             Engine::Color(0, 0, 0)),
                 Engine::Material::CreateSky(Engine::Color(1, 0, 0), Engine::Color(1, 1, 0),
                                             Engine::Color(0, 0, 0))};
    }
    ~LevelFlowFixture() override {
        LevelProbe::OnAwake = nullptr;
        Engine::ContentLibrary::SetMain(nullptr);
        Engine::RenderSettings::Reset();
        Engine::Analytics::Reset();
    }

    // A level template: an inactive scene object with a TestLevel and a LevelProbe, named `name`.
    Engine::TemplateRef<Core::LevelBase> LevelTemplate(const std::string& name) {
        Engine::GameObject* level = Create(name.c_str(), nullptr, false);
        level->AddComponent<TestLevel>();
        level->AddComponent<LevelProbe>();
        return Engine::TemplateRef<Core::LevelBase>(level);
    }

    // Groups of the given sizes with levels named L0, L1, ... in play order; group g shows skies[g % 2].
    std::vector<Core::LevelGroup> LevelGroups(const std::vector<int>& sizes) {
        std::vector<Core::LevelGroup> groups;
        int next = 0;
        for (size_t g = 0; g < sizes.size(); ++g) {
            Core::LevelGroup& group = groups.emplace_back();
            group.Skybox = skies[g % 2].get();
            for (int i = 0; i < sizes[g]; ++i)
                group.Levels.push_back(LevelTemplate("L" + std::to_string(next++)));
        }
        return groups;
    }

    Core::LevelManager* CreateLevelManager(const std::vector<int>& sizes) {
        auto* levels = Create("Levels")->AddComponent<Core::LevelManager>();
        levels->LevelGroups = LevelGroups(sizes);
        return levels;
    }

    static std::string CurrentLevelName() {
        Engine::GameObject* level = Core::LevelManager::I->CurrentLevel();
        return level ? level->Name() : std::string("(none)");
    }

    std::shared_ptr<Engine::MemoryContentFiles> files;
    std::vector<std::shared_ptr<Engine::Material>> skies;
};

} // namespace Tallowmere::Testing
