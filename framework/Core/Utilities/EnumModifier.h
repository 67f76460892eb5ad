#pragma once

#include "engine/core/Component.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// A development tool that appends an item to the enumeration of a source file: a designer names a new
// skill kind or popup type in a tool scene and calls AddToEnum (an authored event may). The file holds one
// enumeration whose closing brace ("}" or "};") is its last line:
//
//     enum class SkillKind {
//         Dash,
//         Nova
//     };
//
// It edits source code, so it refuses anything doubtful: an item name that is not a plain C++
// identifier (or is a keyword, or a reserved name), a path that leaves the scripts folder (absolute,
// through "..", or through a link), a file whose last line is not the closing brace. It writes the whole
// file to a temporary file beside it and renames that over the original, so a failure leaves the file as
// it was. Not registered with the game's types: tools register it with RegisterFrameworkTools
// (framework/FrameworkToolsRegistration.h).
class EnumModifier final : public Engine::Component {
public:
    // Relative to the scripts folder.
    std::string _filePathInScriptsFolder = "Enum.h";
    std::string _newItemName;

    // Appends _newItemName to the enumeration, or logs why not.
    void AddToEnum();

    // The folder `_filePathInScriptsFolder` is relative to: the working directory unless set.
    static std::filesystem::path ScriptsFolder();
    static void SetScriptsFolder(std::filesystem::path folder);
    // A plain C++ identifier that is neither a keyword nor reserved ("_Name", "a__b").
    static bool IsValidItemName(std::string_view name);

    static void Reflect(Engine::TypeBuilder<EnumModifier>& t);

private:
    bool ResolvePath(std::filesystem::path& file) const;
};

} // namespace Tallowmere::Core
