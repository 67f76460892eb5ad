#include "framework/Core/Utilities/EnumModifier.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

namespace Tallowmere::Core {

namespace fs = std::filesystem;

void EnumModifier::Reflect(Engine::TypeBuilder<EnumModifier>& t) {
    t.Field("_filePathInScriptsFolder", &EnumModifier::_filePathInScriptsFolder);
    t.Field("_newItemName", &EnumModifier::_newItemName);
    t.Method("AddToEnum", &EnumModifier::AddToEnum);
}

namespace {

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

std::string Trim(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(begin, end - begin));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The enumeration's head: a line with the word enum ("enum class Kind", "public enum Kind").
bool HasEnumWord(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    while (words >> word)
        if (word == "enum") return true;
    return false;
}

// A line that names an item: not the enumeration's head or its braces, and not blank.
bool IsItemLine(const std::string& line) {
    return !Contains(line, "{") && !Contains(line, "}") && !HasEnumWord(line) && !Trim(line).empty();
}

// The item a line names: "    Nova = 3, // the big one" gives "Nova".
std::string ItemName(const std::string& line) {
    std::string text = line.substr(0, line.find("//"));
    text = text.substr(0, text.find('='));
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return Trim(text);
}

// "Nova" becomes "Nova,", "Nova // big" becomes "Nova, // big"; a line that has its comma keeps it.
std::string WithComma(const std::string& line) {
    size_t comment = line.find("//");
    std::string code = line.substr(0, comment);
    if (Contains(code, ",")) return line;
    size_t end = code.find_last_not_of(" \t");
    if (end == std::string::npos) return line;
    std::string result = line;
    result.insert(end + 1, ",");
    return result;
}

bool IsKeyword(std::string_view name) {
    static constexpr std::string_view kKeywords[] = {"alignas",
                                                     "alignof",
                                                     "and",
                                                     "and_eq",
                                                     "asm",
                                                     "auto",
                                                     "bitand",
                                                     "bitor",
                                                     "bool",
                                                     "break",
                                                     "case",
                                                     "catch",
                                                     "char",
                                                     "char8_t",
                                                     "char16_t",
                                                     "char32_t",
                                                     "class",
                                                     "compl",
                                                     "concept",
                                                     "const",
                                                     "consteval",
                                                     "constexpr",
                                                     "constinit",
                                                     "const_cast",
                                                     "continue",
                                                     "co_await",
                                                     "co_return",
                                                     "co_yield",
                                                     "decltype",
                                                     "default",
                                                     "delete",
                                                     "do",
                                                     "double",
                                                     "dynamic_cast",
                                                     "else",
                                                     "enum",
                                                     "explicit",
                                                     "export",
                                                     "extern",
                                                     "false",
                                                     "final",
                                                     "float",
                                                     "for",
                                                     "friend",
                                                     "goto",
                                                     "if",
                                                     "import",
                                                     "inline",
                                                     "int",
                                                     "long",
                                                     "module",
                                                     "mutable",
                                                     "namespace",
                                                     "new",
                                                     "noexcept",
                                                     "not",
                                                     "not_eq",
                                                     "nullptr",
                                                     "operator",
                                                     "or",
                                                     "or_eq",
                                                     "override",
                                                     "private",
                                                     "protected",
                                                     "public",
                                                     "register",
                                                     "reinterpret_cast",
                                                     "requires",
                                                     "return",
                                                     "short",
                                                     "signed",
                                                     "sizeof",
                                                     "static",
                                                     "static_assert",
                                                     "static_cast",
                                                     "struct",
                                                     "switch",
                                                     "template",
                                                     "this",
                                                     "thread_local",
                                                     "throw",
                                                     "true",
                                                     "try",
                                                     "typedef",
                                                     "typeid",
                                                     "typename",
                                                     "union",
                                                     "unsigned",
                                                     "using",
                                                     "virtual",
                                                     "void",
                                                     "volatile",
                                                     "wchar_t",
                                                     "while",
                                                     "xor",
                                                     "xor_eq"};
    return std::find(std::begin(kKeywords), std::end(kKeywords), name) != std::end(kKeywords);
}

// The file through a temporary file beside it and a rename: the original is never half written.
bool WriteAtomically(const fs::path& file, const std::string& text, std::string& error) {
    fs::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        error = ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace

fs::path EnumModifier::ScriptsFolder() {
    return Folder().empty() ? fs::current_path() : Folder();
}

void EnumModifier::SetScriptsFolder(fs::path folder) {
    Folder() = std::move(folder);
}

bool EnumModifier::IsValidItemName(std::string_view name) {
    if (name.empty()) return false;
    if (!std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != '_') return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    // Names the implementation keeps for itself.
    if (name.size() > 1 && name[0] == '_' && std::isupper(static_cast<unsigned char>(name[1]))) return false;
    if (Contains(name, "__")) return false;
    return !IsKeyword(name);
}

bool EnumModifier::ResolvePath(fs::path& file) const {
    const fs::path relative(_filePathInScriptsFolder);
    bool leaves = relative.empty() || relative.is_absolute() || relative.has_root_name();
    for (const fs::path& part : relative)
        if (part == "..") leaves = true;
    if (leaves) {
        Engine::Log::Error("The provided file path leaves the scripts folder!", this);
        return false;
    }
    const fs::path folder = ScriptsFolder();
    std::error_code ec;
    if (!fs::is_regular_file(folder / relative, ec)) {
        Engine::Log::Error("The provided file path could not be found!", this);
        return false;
    }
    // A link inside the folder may still lead out of it.
    fs::path real = fs::canonical(folder / relative, ec);
    fs::path root = ec ? fs::path() : fs::canonical(folder, ec);
    auto mismatch = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (ec || mismatch.first != root.end()) {
        Engine::Log::Error("The provided file path leaves the scripts folder!", this);
        return false;
    }
    file = real;
    return true;
}

void EnumModifier::AddToEnum() {
    fs::path file;
    if (!ResolvePath(file)) return;
    if (!IsValidItemName(_newItemName)) {
        Engine::Log::Error("\"" + _newItemName + "\" is not a valid name for an enum item!", this);
        return;
    }

    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    const bool crlf = Contains(text, "\r\n");
    std::vector<std::string> lines;
    {
        std::string line;
        std::istringstream stream(text);
        while (std::getline(stream, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    // Blank lines after the closing brace stay where they are.
    size_t closing = lines.size();
    while (closing > 0 && Trim(lines[closing - 1]).empty())
        --closing;
    if (closing < 2 || !Contains(lines[closing - 1], "}")) {
        Engine::Log::Error("The enum's closing brace must be the file's last line!", this);
        return;
    }
    --closing;

    for (size_t i = 0; i < closing; ++i) {
        if (IsItemLine(lines[i]) && ItemName(lines[i]) == _newItemName) {
            Engine::Log::Error("Enum already has this item!", this);
            return;
        }
    }

    std::string& last = lines[closing - 1];
    if (IsItemLine(last)) last = WithComma(last);
    std::string brace = lines[closing];
    lines[closing] = "    " + _newItemName;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(closing) + 1, brace);

    std::string out;
    for (const std::string& line : lines)
        out += line + (crlf ? "\r\n" : "\n");
    std::string error;
    if (!WriteAtomically(file, out, error)) {
        Engine::Log::Error("The enum file could not be written: " + error, this);
        return;
    }
    Engine::Log::Info(_newItemName + " has been added to the enum!", this);
}

} // namespace Tallowmere::Core
