#include "framework/NodeGraph/LevelUpSystem/LevelHandler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tallowmere::LevelUpSystem {

namespace {

constexpr int64_t kMostExperience = std::numeric_limits<int64_t>::max();

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? kMostExperience : std::numeric_limits<int64_t>::min();
    return sum;
}

} // namespace

void LevelHandler::Reflect(Engine::TypeBuilder<LevelHandler>& t) {
    t.Field("MaxLevel", &LevelHandler::MaxLevel);
    t.Field("MaxDifference", &LevelHandler::MaxDifference);
    t.Field("LevelUpCurve", &LevelHandler::LevelUpCurve);
    t.Field("Thresholds", &LevelHandler::Thresholds);
    t.Field("Experience", &LevelHandler::Experience);
    t.Field("Level", &LevelHandler::Level);
    t.Field("OnLevelChanged", &LevelHandler::OnLevelChanged);
    t.Method("CalculateLevels", &LevelHandler::CalculateLevels);
    t.Method("AddExperience", &LevelHandler::AddExperience);
}

void LevelHandler::CalculateLevels() {
    std::vector<int64_t> thresholds{0};
    for (int i = 0; i + 1 < MaxLevel; ++i) {
        const float time = static_cast<float>(i + 2) / static_cast<float>(MaxLevel);
        // Single precision, as the curve itself: the step of a curve value a hair above a fraction rounds
        // up to one point more.
        const float scaled = LevelUpCurve.Evaluate(time) * static_cast<float>(MaxDifference);
        if (!std::isfinite(scaled))
            throw std::invalid_argument(
                Engine::Text::Format("LevelHandler {0}: the level-up curve at {1} times MaxDifference {2} "
                                     "gives no finite step for "
                                     "level {3}",
                                     Name(), time, MaxDifference, i + 1));
        const double up = std::ceil(static_cast<double>(scaled));
        // 2^63 is the first double past the largest step; a step beyond it stops there.
        int64_t step = up >= 9223372036854775808.0 ? kMostExperience : static_cast<int64_t>(up);
        step = std::max<int64_t>(step, 1);
        thresholds.push_back(SaturatingAdd(thresholds.back(), step));
    }
    Thresholds = std::move(thresholds);
}

int LevelHandler::GetLevel(int64_t experience) const {
    const int count = static_cast<int>(Thresholds.size());
    // Below the first threshold no level's range holds the experience; it is still the first level, not
    // the last one that the fall-through below would give.
    if (count > 0 && experience < Thresholds.front()) return 0;
    for (int i = 0; i < count - 1; ++i) {
        const auto at = static_cast<size_t>(i);
        if (Thresholds[at] <= experience && experience < Thresholds[at + 1]) return i;
    }
    return count - 1;
}

void LevelHandler::SetExperience(int64_t amount, bool visual) {
    (void)visual;
    amount = std::max<int64_t>(amount, 0);
    const int oldLevel = Level;
    Experience = amount;
    if (GetLevel(amount) == oldLevel) return;
    Level = GetLevel(Experience);
    OnLevelChanged.Invoke();
}

void LevelHandler::AddExperience(int amount) {
    SetExperience(SaturatingAdd(Experience, amount), false);
}

} // namespace Tallowmere::LevelUpSystem
