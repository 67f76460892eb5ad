#pragma once
// The preference store: 32-bit signed whole numbers, decimals and texts by string key, kept in one file,
// prefs.json, in the data folder. A set value is seen by later gets at once; Save() makes it durable, and
// the app shell saves at pause and at quit. Saving writes a temporary file, flushes it and renames it over
// the old one, so a process killed at any moment leaves the old file or the new one. A damaged file is
// kept aside as prefs.json.damaged-<time> with a warning, and the game starts from defaults; a file with a
// few bad entries keeps its good ones (each bad one is warned about and a copy of the file is kept aside).
// A path that is not a plain file (a folder, a FIFO) is never read nor written over; a file larger than
// kMaxFileBytes is kept aside unread.
//
// Process-wide and static. The store opens the data folder's file on first use (or when the shell calls
// Open); a get of a key that holds another kind of value returns the default.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tallowmere::Engine {

using PreferenceValue = std::variant<int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// An entry of a preferences file that is not a preference value, left out when the file was read.
struct DroppedPreference {
    std::string key;
    std::string reason; // "its whole number does not fit in 32 bits"...
};

class PlayerPrefs {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the values when they changed since the last save. False when they could not be kept (the
    // failure is logged; the values stay in memory).
    static bool Save();

    // --- Engine side ---
    static constexpr std::string_view kFileName = "prefs.json";
    // A store of a few numbers and texts; a larger file is not one.
    static constexpr size_t kMaxFileBytes = 1024 * 1024;
    // Failed saves are logged once per reason and counted (WriteFailures).
    static constexpr std::string_view kSaveFailureKind = "saving the preferences";
    // Loads <folder>/prefs.json, replacing what the store holds (unsaved changes are dropped).
    static void Open(const std::string& folder);
    // Forgets the values and the file; the next use opens the data folder's file again.
    static void Close();
    static bool IsOpen();
    static std::string FilePath();
    static bool HasUnsavedChanges();
    // Every value, and a replacement of every value (replays start from a recorded snapshot).
    static PreferenceMap Snapshot();
    static void Restore(PreferenceMap values);

    // The file's text for a set of values, and its reading: throws std::invalid_argument with the reason
    // when the text is not a preferences file, or has an entry that is not a preference value (with
    // `dropped` given, such entries are left out and listed there instead).
    static std::string Encode(const PreferenceMap& values);
    static PreferenceMap Decode(std::string_view text, std::vector<DroppedPreference>* dropped = nullptr);
};

} // namespace Tallowmere::Engine
