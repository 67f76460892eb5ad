#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/WriteFailures.h"
#include "engine/platform/detail/PreferenceJson.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tallowmere::Engine {

namespace fs = std::filesystem;

namespace {

constexpr int kFormatVersion = 1;

struct Store {
    bool open = false;
    fs::path file;
    PreferenceMap values;
    bool dirty = false;
    // A file that could not be read or moved aside is never written over.
    bool blocked = false;
    bool refusalLogged = false;
};

Store& State() {
    static Store store;
    return store;
}

Store& Opened() {
    Store& s = State();
    if (!s.open) PlayerPrefs::Open(Application::DataPath());
    return s;
}

template <class T>
const T* Find(std::string_view key) {
    Store& s = Opened();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

template <class T>
void Set(std::string_view key, T value) {
    Store& s = Opened();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), PreferenceValue(std::move(value)));
    } else {
        it->second = PreferenceValue(std::move(value));
    }
    s.dirty = true;
}

} // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const int32_t* v = Find<int32_t>(key);
    return v ? *v : defaultValue;
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = Opened();
    return s.values.find(key) != s.values.end();
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = Opened();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}
void PlayerPrefs::DeleteAll() {
    Store& s = Opened();
    s.values.clear();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    Store& s = Opened();
    if (!s.dirty) return true;
    if (!Application::CanPersistData() || s.blocked) {
        if (!s.refusalLogged) {
            s.refusalLogged = true;
            // Not being able to keep data was reported when the run began.
            Log::Info("Preferences are not kept in this run; " + s.file.string() + " was not written.");
        }
        return false;
    }
    std::string error;
    if (!DataFiles::WriteAtomically(s.file, Encode(s.values), &error)) {
        WriteFailures::Report(kSaveFailureKind, error,
                              "Could not save the preferences to " + s.file.string() + ": " + error);
        return false;
    }
    s.dirty = false;
    return true;
}

void PlayerPrefs::Open(const std::string& folder) {
    Store& s = State();
    s = Store{};
    s.open = true;
    s.file = fs::path(folder) / kFileName;

    std::error_code ec;
    if (!fs::exists(s.file, ec)) return;
    std::ifstream in(s.file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        s.blocked = true;
        Log::Warning("Could not read the preferences file " + s.file.string() + " (" + std::strerror(errno) +
                     "); the game starts from defaults and will not write over it.");
        return;
    }
    try {
        s.values = Decode(text.str());
    } catch (const std::exception& e) {
        s.values.clear();
        fs::path aside = DataFiles::KeepAside(s.file);
        if (aside.empty()) {
            s.blocked = true;
            Log::Warning("The preferences file " + s.file.string() + " is damaged (" + e.what() +
                         ") and could not be moved aside; the game starts from defaults and will not write "
                         "over it.");
        } else {
            Log::Warning("The preferences file " + s.file.string() + " was damaged (" + e.what() +
                         "); it was kept as " + aside.string() + " and the game starts from defaults.");
        }
    }
}

void PlayerPrefs::Close() {
    State() = Store{};
}

bool PlayerPrefs::IsOpen() {
    return State().open;
}

std::string PlayerPrefs::FilePath() {
    return Opened().file.string();
}

bool PlayerPrefs::HasUnsavedChanges() {
    return State().open && State().dirty;
}

PreferenceMap PlayerPrefs::Snapshot() {
    return Opened().values;
}

void PlayerPrefs::Restore(PreferenceMap values) {
    Store& s = Opened();
    s.values = std::move(values);
    s.dirty = true;
}

std::string PlayerPrefs::Encode(const PreferenceMap& values) {
    nlohmann::json doc;
    doc["version"] = kFormatVersion;
    doc["values"] = Detail::PreferencesToJson(values);
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

PreferenceMap PlayerPrefs::Decode(std::string_view text) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::invalid_argument(std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object()) throw std::invalid_argument("not a JSON object");
    for (const auto& [key, value] : doc.items()) {
        if (key != "version" && key != "values") throw std::invalid_argument("unknown field \"" + key + "\"");
    }
    if (!doc.contains("version") || !doc["version"].is_number_integer() ||
        doc["version"].get<int>() != kFormatVersion)
        throw std::invalid_argument("not version " + std::to_string(kFormatVersion) +
                                    " of the preferences file");
    if (!doc.contains("values")) throw std::invalid_argument("no values");
    return Detail::PreferencesFromJson(doc["values"]);
}

} // namespace Tallowmere::Engine
