#pragma once

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

// A run of level indices, both ends included: the levels a rebuild keeps, the levels the random fall-back
// may pick, the levels a module is active at. A plain authored value.
struct LevelInterval {
    int start = 0;
    int end = 0;

    // end - start + 1 (0 or less when the ends are swapped).
    int Length() const { return end - start + 1; }
    bool IsInRange(int value) const { return start <= value && value <= end; }
    // start .. end in order; none when the ends are swapped.
    std::vector<int> GetLevelIndexes() const;
    bool AreSidesSwapped() const { return end < start; }

    static void Reflect(Engine::TypeBuilder<LevelInterval>& t);
};

} // namespace Tallowmere::LevelGeneration
