// The game binary: parses the command line, registers every type content may name, then runs the app
// shell with the chosen game's world (`--game NAME`, the hammer game by default), or checks the content
// with `check-content`.

#include "apps/game/AllTypes.h"
#include "apps/game/GameBootstrap.h"
#include "apps/game/GameRegistry.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Utf8Text.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/LaunchOptions.h"
#include "framework/LevelGenerator/GenerateLevelsCommand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "tallowmere";
    Tallowmere::Apps::RegisterAllTypes(TypeRegistry::Global());
    // The shipped content, wherever the game is started from; TALLOWMERE_CONTENT_DIR points elsewhere.
    const char* contentOverride = std::getenv("TALLOWMERE_CONTENT_DIR");
    const std::string contentRoot =
        contentOverride && *contentOverride ? contentOverride : TALLOWMERE_DEFAULT_CONTENT_DIR;
    Application::SetContentRoot(contentRoot);
    // `check-content [DIR]` checks the authored content instead of playing.
    if (argc > 1 && std::strcmp(argv[1], "check-content") == 0) {
        std::vector<std::string> args(argv + 2, argv + argc);
        if (args.empty()) args.push_back(contentRoot);
        return RunCheckContent(args, std::cout, std::cerr, TypeRegistry::Global());
    }
    // `generate-levels SCENE_OR_TEMPLATE [--seed N]` fills level containers (an authoring command).
    if (argc > 1 && std::strcmp(argv[1], "generate-levels") == 0)
        return Tallowmere::LevelGeneration::RunGenerateLevels({argv + 2, argv + argc}, std::cout);
    const std::string usage = LaunchOptions::Usage(program) + "\n" + Tallowmere::Apps::GamesUsage();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string gameError;
    const Tallowmere::Apps::GameEntry* game = Tallowmere::Apps::TakeGameChoice(arguments, gameError);
    LaunchOptions::ParseResult parsed = LaunchOptions::Parse(arguments);
    if (!game) parsed.error = gameError;
    if (!parsed.error.empty()) {
        // The error quotes the command line, which may hold any bytes.
        std::fprintf(stderr, "error: %s\n\n%s", Text::EscapeInvalidUtf8(parsed.error).c_str(), usage.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    AppShell shell(parsed.options);
    shell.SetContentBuilder(game->build);
    return shell.Run();
}
