#pragma once
// Level generator entries, templates and containers made in code, the segment templates named by path
// ("s/a.json"), and a generator on an object of a headless world.

#include "framework/LevelGenerator/LevelContainer.h"
#include "framework/LevelGenerator/LevelGenerator.h"
#include "framework/LevelGenerator/LevelModule.h"
#include "framework/LevelGenerator/LevelPattern.h"
#include "framework/LevelGenerator/LevelTemplate.h"

#include "engine/core/GameObject.h"

#include "tests/support/WorldFixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Testing {

class GeneratorFixture : public WorldFixture {
public:
    // Public, so that tables of cases can build entries through the fixture.
    using TemplateRef = Engine::TemplateRef<>;
    using Grid = LevelGeneration::LevelGrid<TemplateRef>;

    static TemplateRef Segment(const std::string& name) { return TemplateRef("s/" + name + ".json"); }

    // A module handing out the named segments; `randomizable` marks all of them.
    LevelGeneration::LevelModule* Module(const std::string& name, std::initializer_list<const char*> segments,
                                         bool randomizable = true) {
        auto module = std::make_unique<LevelGeneration::LevelModule>();
        module->SetName(name);
        for (const char* s : segments)
            module->segments.push_back({randomizable, Segment(s)});
        return Keep(std::move(module));
    }
    LevelGeneration::LevelPattern*
    Pattern(const std::string& name,
            std::initializer_list<std::pair<int, LevelGeneration::LevelModule*>> weighted) {
        auto pattern = std::make_unique<LevelGeneration::LevelPattern>();
        pattern->SetName(name);
        for (const auto& [weight, module] : weighted)
            pattern->levelModules.push_back({weight, module});
        return Keep(std::move(pattern));
    }
    LevelGeneration::LevelTemplate* Template(int rows, int columns) {
        auto recipe = std::make_unique<LevelGeneration::LevelTemplate>();
        recipe->SetName("recipe");
        recipe->templates =
            LevelGeneration::MakeGrid<Engine::Ref<LevelGeneration::LevelGeneratorEntry>>(rows, columns);
        return Keep(std::move(recipe));
    }
    // A container whose levels are given column by column ("" for an empty cell).
    LevelGeneration::LevelContainer* Container(int rows,
                                               const std::vector<std::vector<std::string>>& levels) {
        auto container = std::make_unique<LevelGeneration::LevelContainer>();
        container->SetName("container");
        container->levelObjects =
            LevelGeneration::MakeGrid<TemplateRef>(rows, static_cast<int>(levels.size()));
        for (size_t level = 0; level < levels.size(); ++level)
            for (size_t row = 0; row < levels[level].size(); ++row)
                if (!levels[level][row].empty())
                    container->levelObjects[row][level] = Segment(levels[level][row]);
        return Keep(std::move(container));
    }
    LevelGeneration::LevelGenerator* Generator(LevelGeneration::LevelTemplate* recipe,
                                               LevelGeneration::LevelContainer* container) {
        auto* generator = Create("Generator")->AddComponent<LevelGeneration::LevelGenerator>();
        generator->levelTemplate = recipe;
        generator->levelContainer = container;
        return generator;
    }

    // The segment names of a column ("" for an empty cell), top row first.
    static std::vector<std::string> Column(const Grid& grid, int column) {
        std::vector<std::string> names;
        for (int row = 0; row < LevelGeneration::RowCount(grid); ++row) {
            const TemplateRef* cell = LevelGeneration::CellAt(grid, row, column);
            names.push_back(cell && cell->IsSet() ? Name(*cell) : "");
        }
        return names;
    }
    static std::vector<std::string> Names(const std::vector<TemplateRef>& segments) {
        std::vector<std::string> names;
        for (const TemplateRef& s : segments)
            names.push_back(Name(s));
        return names;
    }
    static std::string Name(const TemplateRef& segment) {
        std::string path = segment.Path();
        if (path.size() > 7) path = path.substr(2, path.size() - 7); // "s/a.json" -> "a"
        return path;
    }

private:
    template <class T>
    T* Keep(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        m_assets.push_back(std::move(asset));
        return raw;
    }
    std::vector<std::unique_ptr<Engine::DataAsset>> m_assets;
};

} // namespace Tallowmere::Testing
