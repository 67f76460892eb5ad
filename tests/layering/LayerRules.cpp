#include "tests/layering/LayerRules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace Tallowmere::Layering {

namespace {

constexpr std::string_view kCore = "engine/core";
constexpr std::string_view kContent = "engine/content";
constexpr std::string_view kPhysics = "engine/physics";
constexpr std::string_view kAnimation = "engine/animation";
constexpr std::string_view kRender = "engine/render";
constexpr std::string_view kUI = "engine/ui";
constexpr std::string_view kPlatform = "engine/platform";
constexpr std::string_view kFramework = "framework";
constexpr std::string_view kGame = "game";
constexpr std::string_view kSamples = "samples";
constexpr std::string_view kApps = "apps";
constexpr std::string_view kExamples = "examples";

struct Layer {
    std::string_view folder;
    // The layers it may include besides itself.
    std::vector<std::string_view> uses;
    // The outside libraries it may include (the standard library, the system, GLM and nlohmann-json are
    // open to every layer).
    std::vector<std::string_view> libraries;
    // Folders inside the layer that only the layer itself may include: a backend's private headers.
    std::vector<std::string_view> privateFolders;
};

const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers = [] {
        const std::vector<std::string_view> engine = {kCore,   kContent, kPhysics, kAnimation,
                                                      kRender, kUI,      kPlatform};
        std::vector<std::string_view> engineAndFramework = engine;
        engineAndFramework.push_back(kFramework);
        const std::vector<std::string_view> presentation = {"SDL", "OpenGL", "PNG"};
        std::vector<Layer> list = {
            {kCore, {}, {}, {}},
            {kContent, {kCore}, {}, {}},
            // Physics registers its types through content.
            {kPhysics, {kCore, kContent}, {"Bullet", "Box2D"}, {"engine/physics/Backend"}},
            {kAnimation, {kCore, kContent}, {}, {}},
            {kRender, {kCore, kContent, kPhysics, kAnimation}, presentation, {"engine/render/gles"}},
            {kUI, {kCore, kContent, kPhysics, kAnimation, kRender}, presentation, {}},
            {kPlatform,
             {kCore, kContent, kPhysics, kAnimation, kRender, kUI},
             presentation,
             {"engine/platform/detail"}},
            {kFramework, engine, {}, {}},
            {kGame, engineAndFramework, {}, {}},
            {kSamples, engineAndFramework, {}, {}},
            {kExamples, engineAndFramework, {}, {}},
        };
        std::vector<std::string_view> everything = engineAndFramework;
        everything.insert(everything.end(), {kGame, kSamples});
        list.push_back({kApps, everything, {"SDL", "OpenGL", "PNG", "Bullet", "Box2D"}, {}});
        return list;
    }();
    return layers;
}

bool IsUnder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}

const Layer* FindLayer(std::string_view path) {
    for (const Layer& layer : Layers())
        if (IsUnder(path, layer.folder)) return &layer;
    return nullptr;
}

template <class List>
std::string Join(const List& items) {
    std::string out;
    for (std::string_view item : items) {
        if (!out.empty()) out += ", ";
        out += item;
    }
    return out.empty() ? "nothing else" : out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

bool IsProjectPath(std::string_view path) {
    for (std::string_view top : {"engine/", "framework/", "game/", "samples/", "apps/", "examples/", "tests/",
                                 "benchmarks/", "fuzz/"})
        if (StartsWith(path, top)) return true;
    return false;
}

std::string_view LibraryOf(std::string_view header) {
    struct Family {
        std::string_view library;
        std::initializer_list<std::string_view> prefixes;
    };
    static const std::array<Family, 5> families = {{
        {"SDL", {"SDL2/", "SDL.h", "SDL_"}},
        {"OpenGL", {"GLES2/", "GLES3/", "GL/", "EGL/", "KHR/", "epoxy/"}},
        {"Bullet",
         {"btBullet", "BulletCollision/", "BulletDynamics/", "BulletSoftBody/", "LinearMath/", "bullet/"}},
        {"Box2D", {"box2d/"}},
        {"PNG", {"png.h", "libpng"}},
    }};
    for (const Family& family : families)
        for (std::string_view prefix : family.prefixes)
            if (StartsWith(header, prefix)) return family.library;
    return {};
}

std::optional<Judgement> JudgeProjectInclude(std::string_view file, std::string_view header) {
    const Layer* from = FindLayer(file);
    if (!from) return std::nullopt;
    for (std::string_view top : {"tests/", "benchmarks/", "fuzz/"})
        if (StartsWith(header, top))
            return Judgement{RuleKind::TestCode, std::string(header.substr(0, top.size() - 1)) +
                                                     "/ is test code, which no layer includes"};

    const Layer* to = FindLayer(header);
    if (!to) return std::nullopt;
    if (to != from) {
        const bool allowed = std::find(from->uses.begin(), from->uses.end(), to->folder) != from->uses.end();
        if (!allowed)
            return Judgement{RuleKind::LayerAbove, std::string(to->folder) + " is not a layer " +
                                                       std::string(from->folder) + " may use (it uses " +
                                                       Join(from->uses) + ")"};
        for (std::string_view folder : to->privateFolders)
            if (IsUnder(header, folder))
                return Judgement{RuleKind::PrivateHeader, std::string(folder) + "/ is private to " +
                                                              std::string(to->folder) +
                                                              ": include the library's own headers instead"};
    }
    return std::nullopt;
}

std::optional<Judgement> JudgeOutsideInclude(std::string_view file, std::string_view header) {
    const Layer* from = FindLayer(file);
    if (!from) return std::nullopt;
    std::string_view library = LibraryOf(header);
    if (library.empty()) return std::nullopt;
    if (std::find(from->libraries.begin(), from->libraries.end(), library) != from->libraries.end())
        return std::nullopt;
    std::vector<std::string_view> owners;
    for (const Layer& layer : Layers())
        if (layer.folder != kApps &&
            std::find(layer.libraries.begin(), layer.libraries.end(), library) != layer.libraries.end())
            owners.push_back(layer.folder);
    return Judgement{RuleKind::OutsideLibrary,
                     std::string(library) + " is used only behind the engine's own API (by " + Join(owners) +
                         "); " + std::string(from->folder) + " talks to that API instead"};
}

} // namespace Tallowmere::Layering
