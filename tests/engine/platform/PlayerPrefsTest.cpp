#include "engine/platform/PlayerPrefs.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/WriteFailures.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <limits>
#include <random>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::TempFolder;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    PlayerPrefsTest() {
        Log::SetConsoleLevel(LogLevel::Error);
        Application::SetDataPath(folder.Path().string());
        // Set again because a folder that cannot be used turns this flag off, and Save needs it
        // on.
        Application::SetCanPersistData(true);
        PlayerPrefs::Open(folder.Path().string());
    }
    ~PlayerPrefsTest() override {
        PlayerPrefs::Close();
        Application::SetCanPersistData(true);
        Log::SetConsoleLevel(LogLevel::Info);
    }

    fs::path File() const { return folder / "prefs.json"; }
    // Opening again reads the file afresh and forgets unsaved changes, which stands in for a
    // restart of the game.
    void Reopen() { PlayerPrefs::Open(folder.Path().string()); }
    // The order of a directory listing is not fixed, so callers may not rely on which copy comes
    // first.
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0)
                out.push_back(entry.path());
        return out;
    }

    TempFolder folder;
    MemoryLogSink log;
};

TEST_F(PlayerPrefsTest, ASetIsSeenAtOnceAndWrittenByTheNextSave) {
    PlayerPrefs::SetInt("coinAmount", 120);
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 120);
    EXPECT_TRUE(PlayerPrefs::HasKey("coinAmount"));
    EXPECT_FALSE(fs::exists(File())) << "nothing is written before a save";
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());

    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 120);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -7), -7);

    // Unsaved changes are not in the file.
    PlayerPrefs::SetInt("coinAmount", 5);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 120);
}

TEST_F(PlayerPrefsTest, TypedValuesComeBackExactly) {
    // The values sit at the edges where text loses something: both ends of the int range, the
    // smallest and largest float, and the infinities, for which JSON has no number. Keys get the
    // same treatment, and the empty key is a key like the others.
    const std::vector<std::pair<std::string, PreferenceValue>> cases = {
        {"int max", INT32_MAX},
        {"int min", INT32_MIN},
        {"zero", 0},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"minus infinity", -std::numeric_limits<float>::infinity()},
        {"text", std::string("Hammer ¤ $ \"quoted\"\nsecond line\t\\")},
        {"empty text", std::string()},
        {"key with \"quotes\"\nand a break", 3},
        {"", 9},
    };
    for (const auto& [key, value] : cases) {
        // A value holds exactly one kind, so just one of these three lines acts and picks the
        // setter that fits.
        if (const auto* i = std::get_if<int32_t>(&value)) PlayerPrefs::SetInt(key, *i);
        if (const auto* f = std::get_if<float>(&value)) PlayerPrefs::SetFloat(key, *f);
        if (const auto* s = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *s);
    }
    // NaN is kept out of the table because it is not equal to itself, so the comparison in the
    // loop below would fail even for a perfect copy.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    // A warning would mean that the file just saved was taken for a damaged one.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(PlayerPrefs::HasKey(key));
        if (const auto* i = std::get_if<int32_t>(&value)) {
            EXPECT_EQ(PlayerPrefs::GetInt(key), *i);
        }
        if (const auto* f = std::get_if<float>(&value)) {
            float back = PlayerPrefs::GetFloat(key);
            EXPECT_EQ(back, *f);
            // -0.0f equals 0.0f, so the comparison above cannot tell whether the sign was lost.
            EXPECT_EQ(std::signbit(back), std::signbit(*f));
        }
        if (const auto* s = std::get_if<std::string>(&value)) {
            EXPECT_EQ(PlayerPrefs::GetString(key), *s);
        }
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
}

TEST_F(PlayerPrefsTest, AGetOfAnotherKindGivesTheDefaultAndASetReplacesTheKind) {
    Log::SetConsoleLevel(LogLevel::Error);
    PlayerPrefs::SetFloat("volume", 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetString("volume", "none"), "none");
    PlayerPrefs::SetInt("volume", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", -1.0f), -1.0f);
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedLikeSets) {
    PlayerPrefs::SetInt("Level", 7);
    PlayerPrefs::SetInt("coinAmount", 40);
    PlayerPrefs::SetString("name", "x");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("Level");
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    // Without this save the reopen would bring back Level 7 from the file.
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 40);

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_TRUE(PlayerPrefs::Snapshot().empty());
    // Deleting everything leaves a valid file without values; the file itself is not removed.
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PlayerPrefsTest, ADamagedFileIsKeptAsideReportedAndTheGameStartsFromDefaults) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut short", R"({"version":1,"values":{"coinAmount":{"int":12)"},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"binary", std::string("\x00\xff\x10garbage", 10)},
        {"no version", R"({"values":{}})"},
        {"another version", R"({"version":2,"values":{}})"},
        {"values not an object", R"({"version":1,"values":[1]})"},
        {"number JSON cannot hold", R"({"version":1,"values":{"a":{"float":1e999}}})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        for (const fs::path& old : DamagedCopies())
            fs::remove(old);
        log.Clear();
        TempFolder::Write(File(), text);

        Reopen();
        EXPECT_TRUE(PlayerPrefs::Snapshot().empty());
        EXPECT_FALSE(fs::exists(File()));
        auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(TempFolder::Read(copies[0]), text) << "the damaged file is kept as it was";
        ASSERT_EQ(log.CountLevel(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, copies[0].filename().string()));

        // The game goes on and saves a good file beside the kept one.
        PlayerPrefs::SetInt("coinAmount", 3);
        ASSERT_TRUE(PlayerPrefs::Save());
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 3);
        fs::remove(File());
    }
}

TEST_F(PlayerPrefsTest, ABadEntryIsDroppedWithAWarningAndTheOthersAreKept) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {R"("Level": {"int": 3000000000})",
         "\"Level\" was dropped: its whole number does not fit in 32 bits"},
        {R"("coinAmount": {"int": 12.5})", "\"coinAmount\" was dropped: it is not a whole number"},
        {R"("flag": {"bool": true})", "\"flag\" was dropped: its kind \"bool\" is unknown"},
        {R"("two": {"int": 1, "float": 2})", "\"two\" was dropped: it is not one typed value"},
        {R"("bare": 5)", "\"bare\" was dropped: it is not one typed value"},
        {R"("far": {"float": 1e300})", "\"far\" was dropped: its decimal is out of range"},
        {R"("name": {"string": 5})", "\"name\" was dropped: it is not a text"},
        {"\"line\\nbreak\": {\"int\": 1.5}", "\"line\\nbreak\" was dropped"},
    };
    std::string values = R"("PowerUpgradeStage": {"int": 2}, "volume": {"float": 0.5})";
    for (const auto& [entry, warning] : bad)
        values += ", " + entry;
    const std::string text = R"({"version": 1, "values": {)" + values + "}}";
    TempFolder::Write(File(), text);

    Reopen();
    EXPECT_EQ(PlayerPrefs::Snapshot(), (PreferenceMap{{"PowerUpgradeStage", 2}, {"volume", 0.5f}}))
        << "every good entry is kept";
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), static_cast<int>(bad.size())) << "one warning per entry";
    for (const auto& [entry, warning] : bad) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, warning));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the game uses its default"));
    auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(TempFolder::Read(copies[0]), text) << "the file as it was is kept beside the store";
    EXPECT_EQ(TempFolder::Read(File()), text) << "the store itself is rewritten only by the next save";
}

TEST_F(PlayerPrefsTest, AValueOfAnotherKindIsReportedOncePerKey) {
    TempFolder::Write(File(),
                      R"({"version": 1, "values": {"coinAmount": {"float": 40.5}, "Level": {"int": 2}}})");
    Reopen();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PlayerPrefs::GetInt("coinAmount", 7), 7);
        EXPECT_EQ(PlayerPrefs::GetString("Level", "x"), "x");
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "The preference \"coinAmount\" holds a decimal, not a whole number; the default 7 is used"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The preference \"Level\" holds a whole number, not a text"));
    EXPECT_EQ(PlayerPrefs::GetFloat("coinAmount"), 40.5f) << "the value itself stays";
}

TEST_F(PlayerPrefsTest, AFileThatIsNotAPlainFileOrTooLargeIsNeverRead) {
    // A folder or a FIFO of that name: never opened for reading (a FIFO would hang the start), never
    // written over.
    fs::create_directories(File());
    Reopen();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "it is a folder, not a file"));
    PlayerPrefs::SetInt("coinAmount", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::is_directory(File()));
    fs::remove(File());

    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    log.Clear();
    Reopen();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "it is a FIFO, not a file"));
    EXPECT_TRUE(PlayerPrefs::Snapshot().empty());
    fs::remove(File());

    // Far more than a store of a few numbers can hold: kept aside unread.
    std::string huge = R"({"version": 1, "values": {"pad": {"string": ")";
    huge.append(PlayerPrefs::kMaxFileBytes, 'x');
    huge += R"("}}})";
    TempFolder::Write(File(), huge);
    log.Clear();
    Reopen();
    EXPECT_TRUE(PlayerPrefs::Snapshot().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "more than the 1 MiB allowed"));
    auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fs::file_size(copies[0]), huge.size());
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PlayerPrefsTest, DecodingRefusesWithInvalidArgumentOnly) {
    // Found by the preference fuzzer: a number too large for JSON left the decoder as another exception.
    for (const char* text : {R"({"version":1,"values":{"a":{"float":1e999}}})", "{", "[1e400]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(PlayerPrefs::Decode(text), std::invalid_argument);
    }
}

TEST_F(PlayerPrefsTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptOne) {
    TempFolder::Write(File(), "{broken one");
    Reopen();
    // The second failure follows the first at once, so the names of the kept files must differ
    // even for files damaged moments apart.
    TempFolder::Write(File(), "{broken two");
    Reopen();
    auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 2u);
    // Compared as sets because the listing may return the two copies in either order.
    std::set<std::string> texts{TempFolder::Read(copies[0]), TempFolder::Read(copies[1])};
    EXPECT_EQ(texts, (std::set<std::string>{"{broken one", "{broken two"}));
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeWrittenKeepsValuesInMemoryOnly) {
    // A folder below a plain file can never be made, whoever runs the test.
    TempFolder::Write(folder / "plain-file", "x");
    fs::path unusable = folder / "plain-file" / "data";
    EXPECT_FALSE(DataFiles::UseFolder(unusable));
    // A failed UseFolder turns saving off for the whole process, which is why the fixture's
    // destructor turns it on again.
    EXPECT_FALSE(Application::CanPersistData());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "progress will not be kept"));

    PlayerPrefs::Open(unusable.string());
    PlayerPrefs::SetInt("coinAmount", 9);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 9);
    // A refused save must not mark the values as saved; they stay readable and still count as
    // unsaved.
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(PlayerPrefsTest, SavesThatKeepFailingAreLoggedOnceAndCounted) {
    // A folder where the temporary file goes: every save fails the same way, as on a full disk.
    fs::path blocker = File();
    blocker += ".tmp-" + std::to_string(::getpid());
    fs::create_directories(blocker);
    WriteFailures::Reset();
    for (int i = 0; i < 50; ++i) {
        PlayerPrefs::SetInt("coinAmount", i);
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not save the preferences"));
    EXPECT_EQ(WriteFailures::Count(PlayerPrefs::kSaveFailureKind), 50u);
    WriteFailures::Summarise();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Saving the preferences failed 49 more times"));

    fs::remove(blocker);
    EXPECT_TRUE(PlayerPrefs::Save()) << "the values stayed in memory and are saved once it works again";
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 49);
}

TEST_F(PlayerPrefsTest, TheStoreOpensTheDataFolderOnFirstUse) {
    // Encode builds the file text without touching the open store, so the value 4 can only be seen
    // by reading the file.
    TempFolder::Write(File(), PlayerPrefs::Encode({{"Level", 4}}));
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    // No call to Open comes before this. The read opens the store itself, at the data path the
    // fixture gave to Application.
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);
    EXPECT_EQ(PlayerPrefs::FilePath(), File().string());
}

// The saved text for round n: long enough that a save takes a while, so kills land inside saves.
std::string Payload(int32_t n) {
    std::string text = "round " + std::to_string(n) + ":";
    // The letter changes with n, for example 'b' for both 1 and 27 but 'c' for 2, so text left
    // over from the save before would not match.
    text.append(static_cast<size_t>(48 * 1024), static_cast<char>('a' + n % 26));
    return text;
}

TEST_F(PlayerPrefsTest, AProcessKilledWhileSavingAlwaysLeavesTheOldOrTheNewFile) {
    // A fixed seed repeats the same series of delays, though where a kill lands in a save still
    // depends on the machine.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayUs(200, 25000);
    int32_t loaded = 0;
    int roundsWithSaves = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The child reports each finished save through this pipe. What it has written stays
        // readable after it is killed, so the parent can learn the last number afterwards.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: it loops until it is killed or calls _exit, which
        // skips the destructors and the test framework's own ending that belong to the parent.
        if (child == 0) {
            ::close(pipeFds[0]);
            PlayerPrefs::Open(folder.Path().string());
            // Goes on from the number in the file, so the counter grows over the rounds and each
            // round tests the file left by the kill before.
            int32_t n = PlayerPrefs::GetInt("counter", 0);
            for (;;) {
                ++n;
                // All three values follow from n, so a file that mixed two saves would contradict
                // itself in the checks below.
                PlayerPrefs::SetInt("counter", n);
                PlayerPrefs::SetFloat("half", static_cast<float>(n) / 2.0f);
                PlayerPrefs::SetString("text", Payload(n));
                if (!PlayerPrefs::Save()) ::_exit(3);
                // Reported only after Save has returned. A kill between the two leaves a file one
                // number ahead of the last report, which the check below allows.
                if (::write(pipeFds[1], &n, sizeof n) != sizeof n) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that ended by itself was not killed: status 3 means that a save failed, 4 that
        // the report could not be written.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself with " << WEXITSTATUS(status);

        int32_t reported = -1, n = 0;
        // The parent has closed its own write end and the child is gone, so the read ends when the
        // pipe is empty instead of waiting. The last number read wins, and -1 remains if no save
        // was reported.
        while (::read(pipeFds[0], &n, sizeof n) == sizeof n)
            reported = n;
        ::close(pipeFds[0]);

        log.Clear();
        Reopen();
        ASSERT_EQ(log.CountLevel(LogLevel::Warning), 0) << "the file must always load";
        int32_t counter = PlayerPrefs::GetInt("counter", 0);
        EXPECT_EQ(PlayerPrefs::GetFloat("half"), static_cast<float>(counter) / 2.0f);
        // A counter of 0 means that no save has finished yet; there is no text then, and the
        // missing "half" reads as 0, which fits 0 / 2.
        if (counter > 0) {
            EXPECT_EQ(PlayerPrefs::GetString("text"), Payload(counter));
        }
        // Old or new: the last save that finished, or the one the kill interrupted.
        int32_t finished = reported >= 0 ? reported : loaded;
        // If 12 was the last report, the file may hold 12 or 13. If nothing was reported and the
        // round began with 5, it may hold 5 or 6. Anything else is a lost or invented save.
        EXPECT_TRUE(counter == finished || counter == finished + 1)
            << "loaded " << counter << ", last finished save " << finished;
        // Short delays can kill the child before its first save. This count makes sure that the
        // test did not pass without any save at all.
        if (reported >= 0) ++roundsWithSaves;
        loaded = counter;
    }
    EXPECT_GT(roundsWithSaves, 0);
    // No kill may leave a file that has to be moved aside, in any of the 40 rounds.
    EXPECT_TRUE(DamagedCopies().empty());

    // Killed saves leave their temporary files; the next start clears those of processes that are gone.
    DataFiles::UseFolder(folder.Path());
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

} // namespace
