#include "framework/LevelGenerator/GenerateLevelsCommand.h"

#include "framework/LevelGenerator/LevelGenerator.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentFileKind.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPath.h"
#include "engine/content/JsonParser.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateRef.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <exception>
#include <filesystem>
#include <optional>

namespace Tallowmere::LevelGeneration {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: generate-levels SCENE_OR_TEMPLATE [--seed N]\n"
    "Fills the level container of every LevelGenerator in the scene or template file from its level\n"
    "template, draws the random hand-outs from the seed (default 1: the same seed writes the same file),\n"
    "and saves each container, keeping the previous file as <file>.bak.\n";

// The content-relative path of `arg`: a path on disk inside the content folder, or one already relative
// to it.
std::optional<std::string> ContentRelative(const std::string& arg, std::string& error) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(Engine::Application::ContentRoot(), ec);
    const fs::path onDisk = fs::weakly_canonical(arg, ec);
    if (!ec && fs::is_regular_file(onDisk, ec)) {
        const fs::path relative = onDisk.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != "..")
            return Engine::ContentPath::Normalize(relative.generic_string(), error);
    }
    return Engine::ContentPath::Normalize(arg, error);
}

// The generators of the file's objects, found without running the scene or template: a template's
// original never runs; a scene is loaded into this command's own world, where no frame is played.
std::vector<LevelGenerator*> FindGenerators(Engine::ContentLibrary& library, const std::string& path) {
    std::string error;
    std::optional<std::string> text = library.Files().Read(path, error);
    if (!text) throw std::invalid_argument("'" + path + "' cannot be read: " + error);
    std::string pointer;
    std::unique_ptr<Engine::Json> document = Engine::JsonParser::Parse(*text, error, pointer);
    if (!document) throw std::invalid_argument("'" + path + "' is not valid JSON: " + error);
    std::vector<Engine::GameObject*> roots;
    switch (Engine::ClassifyContent(*document)) {
    case Engine::ContentFileKind::Template:
        roots.push_back(Engine::TemplateSource(path).Resolve());
        break;
    case Engine::ContentFileKind::Scene:
        roots = Engine::LoadScene(library, path, Engine::LoadSceneMode::Additive);
        break;
    default:
        throw std::invalid_argument("'" + path +
                                    "' is not a scene or a template: name the file that holds the "
                                    "LevelGenerator");
    }
    std::vector<LevelGenerator*> generators;
    for (Engine::GameObject* root : roots)
        for (LevelGenerator* generator : root->GetComponentsInChildren<LevelGenerator>(true))
            generators.push_back(generator);
    return generators;
}

} // namespace

int RunGenerateLevels(const std::vector<std::string>& args, std::ostream& out) {
    std::string target;
    uint32_t seed = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed" && i + 1 < args.size()) {
            const std::string& value = args[++i];
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc() || end != value.data() + value.size()) {
                out << "generate-levels: --seed takes a whole number from 0 to 4294967295, not '" << value
                    << "'\n";
                return 2;
            }
        } else if (args[i] == "-h" || args[i] == "--help" || !target.empty() || args[i].starts_with("-")) {
            out << kUsage;
            return 2;
        } else {
            target = args[i];
        }
    }
    if (target.empty()) {
        out << kUsage;
        return 2;
    }

    // A world of the command's own: nothing of the loaded file runs a frame.
    Engine::World world;
    Engine::ContentLibrary& library = Engine::ContentLibrary::Main();
    try {
        std::string error;
        std::optional<std::string> path = ContentRelative(target, error);
        if (!path) throw std::invalid_argument("'" + target + "': " + error);
        const std::vector<LevelGenerator*> generators = FindGenerators(library, *path);
        if (generators.empty()) throw std::invalid_argument("'" + *path + "' holds no LevelGenerator");
        for (LevelGenerator* generator : generators) {
            Engine::Random::InitState(seed);
            generator->GenerateList();
            LevelContainer& container = *generator->levelContainer;
            library.Assets().Save(container);
            out << "generate-levels: " << container.LevelCount() << " levels of "
                << RowCount(container.levelObjects) << " segment rows written to " << container.AssetPath()
                << " (seed " << seed << "); the previous file is " << container.AssetPath() << ".bak\n";
        }
    } catch (const std::exception& e) {
        out << "generate-levels: " << e.what() << "\nnothing was written for this generator\n";
        return 1;
    }
    return 0;
}

} // namespace Tallowmere::LevelGeneration
