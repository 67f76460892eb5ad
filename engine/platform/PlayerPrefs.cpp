#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/WriteFailures.h"
#include "engine/platform/detail/PreferenceJson.h"
#include "engine/platform/detail/RegularFile.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <type_traits>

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
    // Keys read as another kind than they hold, warned about once.
    std::set<std::string, std::less<>> kindWarned;
};

const char* KindName(const PreferenceValue& value) {
    if (std::holds_alternative<int32_t>(value)) return "a whole number";
    if (std::holds_alternative<float>(value)) return "a decimal";
    return "a text";
}

template <class T>
const char* KindName() {
    if constexpr (std::is_same_v<T, int32_t>) return "a whole number";
    if constexpr (std::is_same_v<T, float>) return "a decimal";
    return "a text";
}

template <class T>
std::string DefaultText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return Detail::QuotedKey(value);
    } else {
        return Text::ToText(value);
    }
}

Store& State() {
    static Store store;
    return store;
}

Store& Opened() {
    // Open resets this same object in place, so the reference is still good after the call.
    Store& s = State();
    if (!s.open) PlayerPrefs::Open(Application::DataPath());
    return s;
}

// The value of `key` when it holds a T. A key that holds another kind gives the default, with one warning
// per key: a get of the wrong kind is a mistake of the game or a file edited by hand.
template <class T>
const T* Find(std::string_view key, const T& defaultValue) {
    Store& s = Opened();
    auto it = s.values.find(key);
    if (it == s.values.end()) return nullptr;
    if (const T* value = std::get_if<T>(&it->second)) return value;
    if (s.kindWarned.insert(std::string(key)).second)
        Log::Warning("The preference " + Detail::QuotedKey(key) + " holds " + KindName(it->second) +
                     ", not " + KindName<T>() + "; the default " + DefaultText(defaultValue) + " is used.");
    return nullptr;
}

// Replaces the type along with the value: SetFloat on an integer key makes it a float. The store
// becomes dirty even when the new value equals the old one.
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

void KeepAsideAndStartFromDefaults(Store& s, const std::string& reason) {
    s.values.clear();
    fs::path aside = DataFiles::KeepAside(s.file);
    if (aside.empty()) {
        s.blocked = true;
        Log::Warning(
            "The preferences file " + s.file.string() + " is damaged (" + reason +
            ") and could not be moved aside; the game starts from defaults and will not write over it.");
    } else {
        Log::Warning("The preferences file " + s.file.string() + " was damaged (" + reason +
                     "); it was kept as " + aside.string() + " and the game starts from defaults.");
    }
}

void ReadValues(Store& s, const std::string& text) {
    std::vector<DroppedPreference> dropped;
    try {
        s.values = PlayerPrefs::Decode(text, &dropped);
    } catch (const std::exception& e) {
        KeepAsideAndStartFromDefaults(s, e.what());
        return;
    }
    if (dropped.empty()) return;
    // The good entries stay; the file as it was is kept beside the store, as a damaged file is.
    fs::path copy = DataFiles::AsideName(s.file);
    std::string error;
    const std::string kept =
        Application::CanPersistData() && DataFiles::WriteAtomically(copy, text, &error)
            ? " The file " + s.file.string() + " as it was is kept as " + copy.string() + "."
            : " (in " + s.file.string() + ")";
    for (const DroppedPreference& entry : dropped)
        Log::Warning("The preference " + Detail::QuotedKey(entry.key) + " was dropped: " + entry.reason +
                     "; the game uses its default." + kept);
}

} // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const int32_t* v = Find<int32_t>(key, defaultValue);
    return v ? *v : defaultValue;
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key, defaultValue);
    return v ? *v : defaultValue;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key, std::string(defaultValue));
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
    const std::string path = s.file.string();

    std::error_code ec;
    if (!fs::exists(s.file, ec)) return;
    std::string error;
    Detail::RegularFile file = Detail::RegularFile::Open(s.file, error);
    std::string text;
    if (file.IsOpen() && file.ReadAll(text, kMaxFileBytes, error)) {
        ReadValues(s, text);
    } else if (file.IsOpen() && file.Size() > kMaxFileBytes) {
        KeepAsideAndStartFromDefaults(s, error);
    } else {
        // Not a plain file, or unreadable: whatever it is, it is left alone.
        s.blocked = true;
        Log::Warning("The preferences file " + path + " cannot be used: " + error +
                     ". The game starts from defaults and will not write over it.");
    }
}

void PlayerPrefs::Close() {
    State() = Store{};
}

bool PlayerPrefs::IsOpen() {
    // Asks State directly, as HasUnsavedChanges does, so that the question does not itself open
    // the store.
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
    // Replaces the whole map instead of merging, so keys that are not in values are gone. The next
    // Save carries this to the file.
    s.values = std::move(values);
    s.dirty = true;
}

std::string PlayerPrefs::Encode(const PreferenceMap& values) {
    nlohmann::json doc;
    doc["version"] = kFormatVersion;
    doc["values"] = Detail::PreferencesToJson(values);
    // Bytes that are not valid UTF-8 become replacement characters here; the default handler would
    // throw.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

PreferenceMap PlayerPrefs::Decode(std::string_view text, std::vector<DroppedPreference>* dropped) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, or a number JSON cannot hold (1e999).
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
    return Detail::PreferencesFromJson(doc["values"], dropped);
}

} // namespace Tallowmere::Engine
