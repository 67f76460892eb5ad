// The browser entry: the game binary's main for the page. The page turns its address (?level=3&bot=1,
// ?game=screens) into the same command line the native binary takes; this registers every type content
// may name and starts the web shell with the chosen game, then returns while the browser runs the frames.

#include "apps/game/AllTypes.h"
#include "apps/game/GameRegistry.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/web/WebShell.h"

#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;

namespace {
// Where the page's packed content is mounted (the build packs content/ there).
constexpr const char* kContentRoot = "/content";

void ReportBadAddress(const std::string& error) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    // clang-format off
    EM_ASM({
        window.dispatchEvent(new CustomEvent('tallowmere-failed', {detail: {error: UTF8ToString($0)}}));
    }, error.c_str());
    // clang-format on
}
} // namespace

int main(int argc, char** argv) {
    Tallowmere::Apps::RegisterAllTypes(TypeRegistry::Global());
    Application::SetContentRoot(kContentRoot);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string gameError;
    const Tallowmere::Apps::GameEntry* game = Tallowmere::Apps::TakeGameChoice(arguments, gameError);
    LaunchOptions::ParseResult parsed = LaunchOptions::Parse(arguments);
    if (!game) parsed.error = gameError;
    if (!parsed.error.empty()) {
        ReportBadAddress(parsed.error);
        return 2;
    }
    // The page lives as long as the tab: the shell must outlive main.
    static Web::WebShell shell(parsed.options);
    shell.SetContentBuilder(game->build);
    return shell.Start();
}
