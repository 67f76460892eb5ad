#pragma once
// The authoring command that fills level containers: `generate-levels PATH [--seed N]`. PATH is a scene
// or template file (content-relative, or a path to it inside the content folder) holding one or more
// LevelGenerator components. Each generator builds its container from its template (the random
// hand-outs drawn from the given seed, 1 by default, so that the same seed writes the same file), and
// the container's file is written through a temporary file and a rename, the previous one kept as
// "<file>.bak". A generator whose template or entries are faulty writes nothing: the error names the
// entry and the command ends with 1. The game binary offers it; the logic is here so that tests and
// tools can run it too:
//
//   return Tallowmere::LevelGeneration::RunGenerateLevels({"samples/runner/generator.json"}, std::cout);

#include <ostream>
#include <string>
#include <vector>

namespace Tallowmere::LevelGeneration {

// 0 when every container was written, 1 on a faulty generator or file, 2 on wrong arguments.
int RunGenerateLevels(const std::vector<std::string>& args, std::ostream& out);

} // namespace Tallowmere::LevelGeneration
