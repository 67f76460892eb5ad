#pragma once
// Turns experience into levels: a scene component holding the experience at which each level starts
// (Thresholds, authored or built from a curve by CalculateLevels) and the current experience and level.
// Levels are zero-based; the level follows the experience and OnLevelChanged is raised whenever it moves.
//
//   handler->CalculateLevels();          // MaxLevel thresholds, steps shaped by LevelUpCurve
//   handler->AddExperience(250);         // may raise OnLevelChanged
//   int level = handler->Level;
//
// Step i of the curve (from the threshold of level i to that of level i + 1) is LevelUpCurve at
// (i + 2) / MaxLevel times MaxDifference, rounded up and at least 1; the defaults give steps close to
// 200, 300, ... 1000. Experience never goes below 0, and sums that would pass the largest 64-bit number
// stop there. A curve that gives no finite step is an error (std::invalid_argument).

#include "engine/content/EventList.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"

#include <cstdint>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelUpSystem {

class LevelHandler : public Engine::Component {
public:
    // Number of thresholds CalculateLevels builds.
    int MaxLevel = 10;
    // The step at curve value 1.
    int64_t MaxDifference = 1000;
    Engine::Curve LevelUpCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Experience at which each level starts, ascending, the first normally 0.
    std::vector<int64_t> Thresholds;
    int64_t Experience = 0;
    int Level = 0;
    Engine::EventList<> OnLevelChanged;

    // Thresholds = [0], then one entry per step while there are fewer than MaxLevel entries.
    void CalculateLevels();
    // The level whose range [threshold, next threshold) holds experience; the last level from its threshold
    // on, level 0 below the first threshold, -1 without thresholds.
    int GetLevel(int64_t experience) const;
    // Sets the experience (at least 0) and moves the level with it. `visual` is accepted for callers that
    // tell an animated gain from a silent one; the handler treats both alike.
    void SetExperience(int64_t amount, bool visual);
    void AddExperience(int amount);

    static void Reflect(Engine::TypeBuilder<LevelHandler>& t);
};

} // namespace Tallowmere::LevelUpSystem
