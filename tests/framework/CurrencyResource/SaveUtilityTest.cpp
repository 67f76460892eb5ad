/*
 * Checks that records survive a trip through JSON files in the data folder, and that bad input
 * ends in a logged error or an empty result. Two small record types are saved, loaded and swapped
 * for each other. SaveData, TryLoadData and ResetData report trouble through the log, while
 * ParseData reads from a stream and throws.
 */
#include "framework/Core/CurrencyResource/SaveUtility.h"

#include "tests/framework/EconomyFixture.h"

#include <sstream>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::TempFolder;

namespace {

// A saved file carries kRecordType beside the data, and a load accepts only a file whose type
// matches that of the record asked for.
struct Progress {
    static constexpr std::string_view kRecordType = "Progress";
    std::string player;
    int bestLevel = 0;
    std::vector<int> stars;
    bool operator==(const Progress&) const = default;
};
// The conversion needs each listed field to be present and of the right kind, and throws
// otherwise. A new field must be added here as well, or it is not saved.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, player, bestLevel, stars)

struct Settings {
    static constexpr std::string_view kRecordType = "Settings";
    bool haptics = true;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings, haptics)

using SaveUtilityTest = Tallowmere::Testing::EconomyFixture;

TEST_F(SaveUtilityTest, ARecordComesBackAsItWasSaved) {
    const Progress saved{"Ada", 7, {3, 2, 3}};
    SaveUtility::SaveData("saves/progress.json", saved);
    std::optional<Progress> loaded;
    ASSERT_TRUE(SaveUtility::TryLoadData("saves/progress.json", loaded));
    EXPECT_EQ(*loaded, saved);

    std::istringstream stream(TempFolder::Read(folder / "saves" / "progress.json"));
    EXPECT_EQ(SaveUtility::ParseData<Progress>(stream), saved);
}

TEST_F(SaveUtilityTest, AMissingOrForeignFileLoadsNothing) {
    // Filled beforehand, so the test can tell that a failed load empties the output instead of
    // leaving it untouched.
    std::optional<Progress> loaded = Progress{"old", 1, {}};
    EXPECT_FALSE(SaveUtility::TryLoadData("saves/none.json", loaded));
    EXPECT_FALSE(loaded.has_value()) << "the output is empty";
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << "a missing file is no error";

    SaveUtility::SaveData("settings.json", Settings{false});
    loaded = Progress{};
    EXPECT_FALSE(SaveUtility::TryLoadData("settings.json", loaded)) << "another record type";
    EXPECT_FALSE(loaded.has_value());
    std::optional<Settings> settings;
    ASSERT_TRUE(SaveUtility::TryLoadData("settings.json", settings));
    EXPECT_FALSE(settings->haptics);

    // The type matches but player is a number, so the conversion to a string fails. With the
    // foreign type above, that makes at least two errors.
    TempFolder::Write(folder / "broken.json", "{\"type\": \"Progress\", \"data\": {\"player\": 3}}");
    EXPECT_FALSE(SaveUtility::TryLoadData("broken.json", loaded));
    EXPECT_GE(log.CountLevel(LogLevel::Error), 2);

    std::istringstream foreign(TempFolder::Read(folder / "settings.json"));
    EXPECT_THROW(SaveUtility::ParseData<Progress>(foreign), std::invalid_argument);
    std::istringstream notJson("not json");
    EXPECT_THROW(SaveUtility::ParseData<Progress>(notJson), std::invalid_argument);
}

TEST_F(SaveUtilityTest, FailuresAreLoggedNotThrown) {
    std::optional<Progress> loaded;
    EXPECT_NO_THROW(SaveUtility::SaveData("../outside.json", Progress{}));
    // An absolute path is refused just like one that climbs out of the data folder; each of the
    // three calls logs one error.
    EXPECT_NO_THROW(EXPECT_FALSE(SaveUtility::TryLoadData("/etc/passwd", loaded)));
    EXPECT_NO_THROW(SaveUtility::ResetData("../outside.json"));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 3);
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside.json"));
}

TEST_F(SaveUtilityTest, ResetDeletesTheFile) {
    SaveUtility::SaveData("progress.json", Progress{"Ada", 1, {}});
    ASSERT_TRUE(std::filesystem::exists(folder / "progress.json"));
    SaveUtility::ResetData("progress.json");
    EXPECT_FALSE(std::filesystem::exists(folder / "progress.json"));
    SaveUtility::ResetData("progress.json"); // nothing there: quiet
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

} // namespace
