#pragma once
// The checks generation makes before it changes a level container, so that a mistake in the authored
// generator, template or entries ends the generation with a clear message (std::invalid_argument naming
// the entry or field) and leaves the container as it was. Used by LevelGenerator::GenerateList.

namespace Tallowmere::LevelGeneration {

class LevelGenerator;

// The template and container are set, repeatTime is not negative, levelsToKeep and every entry's
// intervals are in order and not negative, every module the template names (also through a pattern)
// has segments and each of them a template, and every pattern's weights are not negative and not all 0.
void CheckGeneration(const LevelGenerator& generator);
// The random fall-back's intervals are in order and name levels of a container of `levelCount` levels.
void CheckRandomIntervals(const LevelGenerator& generator, int levelCount);

} // namespace Tallowmere::LevelGeneration
