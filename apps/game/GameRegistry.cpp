#include "apps/game/GameRegistry.h"

#include "apps/game/GameBootstrap.h"
#include "samples/arena/ArenaSample.h"
#include "samples/runner/RunnerSample.h"
#include "samples/screens/ScreensSample.h"

#include <algorithm>

namespace Tallowmere::Apps {

const std::vector<GameEntry>& Games() {
    static const std::vector<GameEntry> games = {
        {"hammer", "the hammer game (the default)", BuildGame},
        {"screens", "every element of the screen framework, driven by buttons", Samples::BuildScreens},
        {"runner", "a short 3D runner on generated levels", Samples::Runner::BuildRunner},
        {"arena", "a top-down wave arena on the entity framework (WASD, Q, E, 1-3, R)", Samples::BuildArena},
    };
    return games;
}

const GameEntry* FindGame(std::string_view name) {
    for (const GameEntry& game : Games())
        if (name == game.name) return &game;
    return nullptr;
}

namespace {
std::string Names() {
    std::string names;
    for (const GameEntry& game : Games())
        names += (names.empty() ? "" : ", ") + std::string(game.name);
    return names;
}
} // namespace

const GameEntry* TakeGameChoice(std::vector<std::string>& arguments, std::string& error) {
    const GameEntry* chosen = nullptr;
    bool given = false;
    for (size_t i = 0; i < arguments.size();) {
        std::string name;
        size_t taken = 0;
        if (arguments[i] == "--game") {
            // An option in the place of the name means the name was left out.
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind('-', 0) == 0) {
                error = "--game needs the name of a game (" + Names() + ")";
                return nullptr;
            }
            name = arguments[i + 1];
            taken = 2;
        } else if (arguments[i].rfind("--game=", 0) == 0) {
            name = arguments[i].substr(7);
            taken = 1;
        } else {
            ++i;
            continue;
        }
        if (given) {
            error = "--game is given twice";
            return nullptr;
        }
        given = true;
        chosen = FindGame(name);
        if (!chosen) {
            error = "there is no game '" + name + "' (the games: " + Names() + ")";
            return nullptr;
        }
        arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                        arguments.begin() + static_cast<std::ptrdiff_t>(i + taken));
    }
    return chosen ? chosen : &Games().front();
}

std::string GamesUsage() {
    std::string text = "Games (--game NAME):\n";
    size_t width = 0;
    for (const GameEntry& game : Games())
        width = std::max(width, std::string_view(game.name).size());
    for (const GameEntry& game : Games()) {
        std::string name = game.name;
        text += "  " + name + std::string(width + 3 - name.size(), ' ') + game.summary + "\n";
    }
    return text;
}

} // namespace Tallowmere::Apps
