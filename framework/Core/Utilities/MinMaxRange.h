#pragma once

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// A range from Min to Max with a Current value in it (or beside it: nothing clamps Current by itself).
// Plain data that components embed; content gives Min, Max and Current.
//
//     MinMaxRange speed{2, 6};
//     float s = speed.RandomInBetween();
struct MinMaxRange {
    float Min = 0.0f;
    float Max = 0.0f;
    float Current = 0.0f;

    MinMaxRange() = default;
    MinMaxRange(float min, float max, float current = 0.0f) : Min(min), Max(max), Current(current) {}

    float Size() const { return Max - Min; }
    float Remaining() const { return Max - Current; }
    // Current / (Max - Min), Current not offset by Min; 0 for an empty range.
    float Ratio() const { return Max == Min ? 0.0f : Current / (Max - Min); }
    // Current clamped to [Min, Max].
    float ClampedCurrent() const;
    // A uniform float in [Min, Max] from the engine's generator.
    float RandomInBetween() const;
    // Moves both ends by `offset`; Current stays.
    void Shift(float offset) {
        Min += offset;
        Max += offset;
    }

    static void Reflect(Engine::TypeBuilder<MinMaxRange>& t);
};

} // namespace Tallowmere::Core
