// The game binary: parses the command line, then runs the app shell. Until the game itself lands the
// shell runs a small engine demo scene.

#include "apps/game/DemoScene.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/LaunchOptions.h"

#include <cstdio>
#include <filesystem>

using namespace Tallowmere::Engine;

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "tallowmere";
    LaunchOptions::ParseResult parsed = LaunchOptions::Parse(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "error: %s\n\n%s", parsed.error.c_str(), LaunchOptions::Usage(program).c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(LaunchOptions::Usage(program).c_str(), stdout);
        return 0;
    }
    AppShell shell(parsed.options);
    shell.SetContentBuilder(Tallowmere::Apps::BuildDemoScene);
    return shell.Run();
}
