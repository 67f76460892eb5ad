#pragma once
// The layering check: reads every #include of the source files of the layers below a source root and
// reports each one that breaks the rules of LayerRules.h. `layering_check ROOT` (LayeringCheckMain.cpp)
// runs it over the tree as a test of ./test; LayeringCheckTest.cpp runs it over a small tree of wrong
// includes (fixture/).
//
//   std::vector<Violation> found = CheckTree(root);
//   for (const Violation& v : found) std::cout << Format(v) << "\n";

#include "tests/layering/LayerRules.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Layering {

struct Violation {
    std::string file;    // relative to the root, with '/'
    int line = 0;        // 1-based
    std::string include; // as written: "game/Game/Hammer.h" or <SDL2/SDL.h>
    RuleKind kind = RuleKind::LayerAbove;
    std::string reason;
};

// One #include directive of a file's text.
struct IncludeLine {
    int line = 0;
    std::string header;
    bool angled = false;
};
std::vector<IncludeLine> ReadIncludes(std::string_view text);

// Every violation in the source files (.h, .hpp, .inl, .cpp, .cc) of the layer folders below `root`, in
// path order, then line order.
std::vector<Violation> CheckTree(const std::filesystem::path& root);

// "framework/Core/X.h:12: includes "game/Game/Y.h": game is not a layer framework may use (...)"
std::string Format(const Violation& violation);

} // namespace Tallowmere::Layering
