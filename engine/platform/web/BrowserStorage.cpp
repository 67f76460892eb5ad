#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace Tallowmere::Engine::Web {

bool BrowserStorage::IsAvailable() {
    return EM_ASM_INT(
        { return Module['tallowmereStorage'] && Module['tallowmereStorage'].available ? 1 : 0; });
}

std::string BrowserStorage::Problem() {
    // clang-format off
    const int length = EM_ASM_INT({
        const storage = Module['tallowmereStorage'];
        Module['tallowmereStorageProblem'] =
            !storage ? "the page did not set up the browser storage" : storage.problem || "";
        return lengthBytesUTF8(Module['tallowmereStorageProblem']);
    });
    std::string problem(static_cast<size_t>(length) + 1, '\0');
    EM_ASM({ stringToUTF8(Module['tallowmereStorageProblem'], $0, $1); }, problem.data(), length + 1);
    // clang-format on
    problem.resize(static_cast<size_t>(length));
    return problem;
}

void BrowserStorage::PersistChanges() {
    EM_ASM({
        if (Module['tallowmereStorage']) Module['tallowmereStorage'].persistChanges();
    });
}

} // namespace Tallowmere::Engine::Web
