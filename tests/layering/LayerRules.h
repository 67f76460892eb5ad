#pragma once
// The layering rules of the source tree, as one table: which layer a file is in, which layers and which
// outside libraries each layer may include, and which folders are private to their library. The
// layering check (LayeringCheck.h) judges every #include against it.
//
// Layers, bottom up: engine/core, engine/content, engine/physics, engine/animation, engine/render,
// engine/ui, engine/platform, framework, game, apps. A layer includes only itself and the layers below
// it, with two narrower rows: animation uses core and content only (not physics), and samples/ (beside
// game) and examples/ use the engine and the framework only, never game/ or apps/. Code outside the
// engine never includes SDL, GL, Bullet or Box2D: it talks to the engine's own API.

#include <optional>
#include <string>
#include <string_view>

namespace Tallowmere::Layering {

enum class RuleKind {
    LayerAbove,     // a header of a layer the file's layer may not use
    PrivateHeader,  // a backend's private header, from outside its library
    OutsideLibrary, // an SDL, GL, PNG, Bullet or Box2D header where the layer may not use it
    TestCode,       // a header of tests/, benchmarks/ or fuzz/, from production code
};

// Whether a path relative to the source root lies in the project's own top folders, so that a quoted
// include of it names a project header (and not a header found on the include path of a library).
bool IsProjectPath(std::string_view path);

// The outside library a header belongs to ("SDL", "OpenGL", "Bullet", "Box2D", "PNG"), or empty for the
// standard library, the system's headers and the libraries every layer may use (GLM, nlohmann-json).
std::string_view LibraryOf(std::string_view header);

struct Judgement {
    RuleKind kind;
    std::string reason;
};

// Judges one include of `file` (relative to the source root): a project header (relative to the source
// root too) or an outside header (as written between the brackets). Empty when the include is allowed.
std::optional<Judgement> JudgeProjectInclude(std::string_view file, std::string_view header);
std::optional<Judgement> JudgeOutsideInclude(std::string_view file, std::string_view header);

} // namespace Tallowmere::Layering
