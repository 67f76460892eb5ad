// Fuzz target for the preference file: the input is the text of prefs.json. It is read as the store reads
// it at start (from a file in a data folder of its own: bad entries dropped, a damaged file kept aside),
// every value is read back with each kind of get, and what was kept must survive a write and a read
// unchanged. An exception other than the store's own refusal, a crash, a leak, undefined behaviour or a
// value that changes on the way is a finding.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Tallowmere::Engine;
namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("tallowmere-fuzz-prefs-" + std::to_string(::getpid()));
        fs::create_directories(made);
        Application::SetHeadless(true);
        Log::SetConsoleEnabled(false);
        return made;
    }();
    return folder;
}

bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return (std::isnan(*f) && std::isnan(g)) || (*f == g && std::signbit(*f) == std::signbit(g));
    }
    return a == b;
}

bool SameValues(const PreferenceMap& a, const PreferenceMap& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !SameValue(i->second, j->second)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = Folder();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        fs::remove_all(entry.path(), ec);
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(folder / PlayerPrefs::kFileName, std::ios::binary);
        out << text;
    }
    // Read only: nothing of this run may be written over the file it reads.
    Application::SetCanPersistData(false);
    PlayerPrefs::Open(folder.string());
    const PreferenceMap values = PlayerPrefs::Snapshot();
    for (const auto& [key, value] : values) {
        (void)PlayerPrefs::GetInt(key, 7);
        (void)PlayerPrefs::GetFloat(key, 0.5f);
        (void)PlayerPrefs::GetString(key, "default");
        if (!PlayerPrefs::HasKey(key)) std::abort();
    }

    // What the store kept is what its file format says again.
    std::vector<DroppedPreference> dropped;
    const PreferenceMap again = PlayerPrefs::Decode(PlayerPrefs::Encode(values), &dropped);
    if (!dropped.empty() || !SameValues(again, values)) std::abort();
    try {
        const PreferenceMap strict = PlayerPrefs::Decode(text);
        if (!SameValues(strict, values)) std::abort();
    } catch (const std::invalid_argument&) {
    }
    PlayerPrefs::Close();
    return 0;
}
