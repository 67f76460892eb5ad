// layering_check ROOT: prints every include below ROOT that breaks the layering rules
// (tests/layering/LayerRules.h) and exits 1 when there is one. ./test runs it over the source tree.

#include "tests/layering/LayeringCheck.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layering_check SOURCE_ROOT\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    if (!std::filesystem::is_directory(root / "engine")) {
        std::cerr << "layering_check: " << root.string() << " has no engine/ folder: not a source root\n";
        return 2;
    }
    const auto found = Tallowmere::Layering::CheckTree(root);
    for (const auto& violation : found)
        std::cout << Tallowmere::Layering::Format(violation) << "\n";
    if (!found.empty()) {
        std::cout << found.size() << " include(s) break the layering (tests/layering/LayerRules.h)\n";
        return 1;
    }
    std::cout << "layering OK\n";
    return 0;
}
