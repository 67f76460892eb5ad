// check-content [DIR]: checks every content file below DIR (default: content) and reports every problem
// with its file, JSON pointer and what was expected; exits 1 when there is any, 2 for a bad argument.

#include "apps/game/AllTypes.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/TypeRegistry.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace Tallowmere::Engine;
    // Every library's registration function is called here (and in the game binary), so that the check
    // knows the same types the game does.
    TypeRegistry& types = TypeRegistry::Global();
    Tallowmere::Apps::RegisterAllTypes(types);
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunCheckContent(args, std::cout, std::cerr, types);
}
