#pragma once
// The games the binary can play, chosen with `--game NAME`: the hammer game (the default) and the
// studio's samples. Each entry names the function that builds its world; adding a game is one line in
// GameRegistry.cpp.
//
//   std::string error;
//   const GameEntry* game = TakeGameChoice(arguments, error);   // removes "--game NAME" from arguments
//   shell.SetContentBuilder(game->build);

#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {
class World;
}

namespace Tallowmere::Apps {

struct GameEntry {
    const char* name;
    const char* summary;
    void (*build)(Engine::World& world);
};

// Every game, the default first.
const std::vector<GameEntry>& Games();
// The game of that name, or null.
const GameEntry* FindGame(std::string_view name);
// Takes "--game NAME" (or "--game=NAME") out of `arguments` (without the program) and returns that
// game, or the default when the option is not given. Null, with `error` set, for a missing or unknown
// name or the option given twice.
const GameEntry* TakeGameChoice(std::vector<std::string>& arguments, std::string& error);
// The lines that --help adds: the option and every game.
std::string GamesUsage();

} // namespace Tallowmere::Apps
