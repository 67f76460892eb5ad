#pragma once

#include "framework/Core/Singleton.h"

#include "engine/core/Event.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Keeps experience, the level reached from it and unspent skill points for the level and skill-point
// upgrade requirements. Nothing here is saved: every run starts at level 1. Reached through
// ResourceManager::I.
class ResourceManager final : public Singleton<ResourceManager> {
public:
    using ResourceEvent = Engine::Event<>;

    int SkillPoints = 0;
    int Level = 1;
    // Experience needed for each successive level, as increments over the previous level.
    std::vector<int> ExperienceThresholds;
    // Raised after every change of experience.
    ResourceEvent ExperienceUpdate;
    // Raised when the level rises.
    ResourceEvent LevelUp;

    int ExperiencePoints() const { return _experiencePoints; }
    // Stores the experience, then runs LevelUpControl.
    void SetExperiencePoints(int value);

    // Raises Level to the level the experience has reached (it never falls), granting a skill point per
    // level gained, then raises ExperienceUpdate.
    void LevelUpControl();
    // The total experience of the first `level` thresholds; 0 for level 0 or less.
    int ExperienceRequiredForLevel(int level) const;

    static void Reflect(Engine::TypeBuilder<ResourceManager>& t);

private:
    int _experiencePoints = 0;
};

} // namespace Tallowmere::Core
