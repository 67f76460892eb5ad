#pragma once

#include "framework/LevelGenerator/LevelContainer.h"
#include "framework/LevelGenerator/LevelInterval.h"
#include "framework/LevelGenerator/LevelTemplate.h"

#include "framework/Core/Singleton.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Object.h"

#include <optional>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

// Turns a level template into a container of levels while authoring (GenerateList, run by the
// `generate-levels` command, which then saves the container), and at run time hands out one level's
// segment templates (GetLevel), falling back to a random level from the configured intervals for an
// index beyond the container. One per scene, reached through LevelGenerator::I.
//
//   generator->GenerateList();                                   // authoring: throws, changing nothing
//   if (auto segments = LevelGenerator::I->GetLevel(level)) ...  // run time: none when no level fits
class LevelGenerator final : public Core::Singleton<LevelGenerator> {
public:
    Engine::Ref<LevelTemplate> levelTemplate;
    Engine::Ref<LevelContainer> levelContainer;
    // The levels the random fall-back may choose; an index in two intervals is twice as likely.
    std::vector<LevelInterval> randomLevelIntervals;
    // Rebuild the container (keeping the levels of levelsToKeep) instead of appending to it.
    bool shouldRecreate = true;
    // Levels copied over, in order, when rebuilding; those the container does not hold are skipped.
    std::vector<LevelInterval> levelsToKeep{LevelInterval{0, 10}};
    // How many times the template's columns are generated one after another.
    int repeatTime = 1;

    // The segment templates of level `levelIndex`, top row first. An index beyond the container is
    // replaced by a random one from randomLevelIntervals. None, with an error logged, when no random
    // level can be chosen, when the index is negative or the chosen level is not in the container, or
    // when there is no container.
    std::optional<std::vector<Engine::TemplateRef<>>> GetLevel(int levelIndex) const;

    // Rebuilds or extends the container from the template. Everything is checked first and the new grid
    // is built whole before it replaces the old one: on any error (std::invalid_argument naming the
    // entry or field) the container is left as it was.
    void GenerateList();

    // Fetches level 100 and logs how many segments it has, then each one's name.
    void Start() override;

    static void Reflect(Engine::TypeBuilder<LevelGenerator>& t);

private:
    // The level index the random fall-back chooses, if any.
    std::optional<int> RandomLevelIndex() const;
};

} // namespace Tallowmere::LevelGeneration
