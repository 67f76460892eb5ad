#include "engine/platform/DataFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::TempFolder;
namespace fs = std::filesystem;

namespace {

// The name matches the "type" text that the record test looks for in the saved file. Settings
// declares no such name, yet its error message still has to say "Settings".
struct SaveSlot {
    static constexpr std::string_view kRecordType = "SaveSlot";
    std::string name;
    int coins = 0;
    std::vector<float> times;
    bool operator==(const SaveSlot&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SaveSlot, name, coins, times)

struct Settings {
    bool haptics = true;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings, haptics)

class DataFilesTest : public ::testing::Test {
protected:
    DataFilesTest() {
        Log::SetConsoleLevel(LogLevel::Error);
        // An ASSERT_ macro returns from the function and cannot be used in a constructor, so a
        // failure here is recorded and the test body still runs.
        EXPECT_TRUE(DataFiles::UseFolder(folder / "data"));
        data = folder / "data";
    }
    ~DataFilesTest() override {
        // One test turns this flag off; left off, it would stop the writes of whichever test runs
        // next.
        Application::SetCanPersistData(true);
        Log::SetConsoleLevel(LogLevel::Info);
    }

    TempFolder folder;
    fs::path data;
    MemoryLogSink log;
};

TEST_F(DataFilesTest, ASecondProcessOnTheSameFolderRunsWithoutSaving) {
    // This process uses the folder; a second one (a second instance of the game) must not write into it.
    auto second = [&]() -> int {
        pid_t child = ::fork();
        if (child == 0) {
            DataFiles::ReleaseFolder(); // the copy of this process's lock that the child inherited
            log.Clear();
            const bool usable = DataFiles::UseFolder(data);
            int bits = usable ? 1 : 0;
            if (Application::CanPersistData()) bits |= 2;
            if (log.Contains(LogLevel::Warning, "is in use by another instance of the game (process " +
                                                    std::to_string(::getppid()) +
                                                    "); this one runs without saving"))
                bits |= 4;
            if (DataFiles::WriteText("second.txt", "x")) bits |= 8;
            ::_exit(bits);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(second(), 4) << "refused, said so, and nothing written";
    EXPECT_FALSE(fs::exists(data / "second.txt"));
    EXPECT_TRUE(DataFiles::UseFolder(data)) << "this process keeps the folder";
    EXPECT_TRUE(DataFiles::WriteText("first.txt", "x"));

    DataFiles::ReleaseFolder();
    EXPECT_EQ(second() & 3, 3) << "once this process lets go, another may use the folder";
}

TEST_F(DataFilesTest, PathsThatLeaveTheDataFolderAreRefused) {
    fs::create_directories(data / "inner");
    // The link leads back to the parent of the data folder, so "inner/out/escape.json" has no ".."
    // in it and still ends outside. Checking the text of the path alone would let it through.
    fs::create_symlink(folder.Path(), data / "inner" / "out");
    // "", "." and "inner/.." name the data folder itself, which is no file to write.
    // "a/../../escape.json" goes one level down and two up, so it ends beside the data folder.
    for (const char* path : {"", "/etc/passwd", "../escape.json", "a/../../escape.json",
                             "inner/out/escape.json", ".", "inner/.."}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(DataFiles::Resolve(path), std::invalid_argument);
        EXPECT_THROW(DataFiles::WriteText(path, "x"), std::invalid_argument);
    }
    // All three escaping paths would have landed on this one file.
    EXPECT_FALSE(fs::exists(folder / "escape.json"));
    EXPECT_EQ(DataFiles::Resolve("saves/slot1.json"), data / "saves" / "slot1.json");
    EXPECT_EQ(DataFiles::Resolve("./saves/b.json"), data / "saves" / "b.json");
}

TEST_F(DataFilesTest, FilesAreCreatedReadTestedAndDeleted) {
    EXPECT_FALSE(DataFiles::Exists("saves/slot.txt"));
    std::string text = "unchanged";
    EXPECT_FALSE(DataFiles::ReadText("saves/slot.txt", text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << "a missing file is no error";

    ASSERT_TRUE(DataFiles::WriteText("saves/slot.txt", "one"));
    ASSERT_TRUE(DataFiles::WriteText("saves/slot.txt", "two"));
    EXPECT_TRUE(DataFiles::Exists("saves/slot.txt"));
    ASSERT_TRUE(DataFiles::ReadText("saves/slot.txt", text));
    EXPECT_EQ(text, "two");
    for (const auto& entry : fs::directory_iterator(data / "saves"))
        EXPECT_EQ(entry.path().filename(), "slot.txt") << "no temporary file is left behind";

    EXPECT_TRUE(DataFiles::Delete("saves/slot.txt"));
    EXPECT_FALSE(DataFiles::Exists("saves/slot.txt"));
    EXPECT_TRUE(DataFiles::Delete("saves/slot.txt")) << "deleting a missing file is fine";

    // A FIFO or a folder of that name is not read (a FIFO with no writer would never end the read).
    ASSERT_EQ(::mkfifo((data / "fifo").c_str(), 0600), 0);
    fs::create_directories(data / "folder");
    for (const char* name : {"fifo", "folder"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(DataFiles::ReadText(name, text));
        EXPECT_TRUE(log.Contains(LogLevel::Error, ", not a file"));
    }
    EXPECT_EQ(text, "two");
}

TEST_F(DataFilesTest, TypedRecordsComeBackAsTheirType) {
    SaveSlot slot{"first", 42, {1.5f, 2.25f}};
    ASSERT_TRUE(DataFiles::SaveRecord("slot.json", slot));
    SaveSlot back;
    ASSERT_TRUE(DataFiles::TryLoadRecord("slot.json", back));
    EXPECT_EQ(back, slot);
    // The search text has a space after the colon, so a more compact JSON layout would fail here
    // as well.
    EXPECT_NE(TempFolder::Read(data / "slot.json").find("\"type\": \"SaveSlot\""), std::string::npos);

    // Another type, a broken file and a missing one all leave the output alone.
    Settings settings{false};
    ASSERT_TRUE(DataFiles::SaveRecord("settings.json", settings));
    EXPECT_FALSE(DataFiles::TryLoadRecord("settings.json", back));
    EXPECT_EQ(back, slot);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a SaveSlot"));
    EXPECT_FALSE(DataFiles::TryLoadRecord("slot.json", settings));
    // haptics is true by default, so false shows that the failed load neither filled the object
    // nor reset it.
    EXPECT_FALSE(settings.haptics);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a Settings"));

    log.Clear();
    // The type is right and "name" is valid, but "coins" is text. The name in `back` must still be
    // "first", so a load may not hand over the fields it managed to read before the bad one.
    TempFolder::Write(data / "broken.json", R"({"type":"SaveSlot","data":{"name":"x","coins":"many"}})");
    EXPECT_FALSE(DataFiles::TryLoadRecord("broken.json", back));
    EXPECT_EQ(back, slot);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);

    log.Clear();
    EXPECT_FALSE(DataFiles::TryLoadRecord("missing.json", back));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(DataFilesTest, NothingIsWrittenWhenSavedDataIsNotKept) {
    Application::SetCanPersistData(false);
    EXPECT_FALSE(DataFiles::WriteText("slot.txt", "x"));
    EXPECT_FALSE(DataFiles::WriteText("slot2.txt", "x"));
    EXPECT_FALSE(fs::exists(data / "slot.txt"));
    EXPECT_EQ(log.Count(LogLevel::Info, "Saved data is not kept in this run; " +
                                            (data / "slot.txt").string() + " was not written."),
              1)
        << "said once";
}

TEST_F(DataFilesTest, TemporaryFilesOfEndedProcessesAreRemovedAtStart) {
    // The child ends at once and waitpid collects it, which leaves an id that no longer names a
    // running process.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    fs::path stale = data / ("prefs.json.tmp-" + std::to_string(child));
    // The parent of the test is running but is not the test itself, so the cleanup has to ask
    // whether a process exists and not just compare ids with its own.
    fs::path live = data / ("prefs.json.tmp-" + std::to_string(::getppid()));
    TempFolder::Write(stale, "x");
    TempFolder::Write(live, "x");
    // Choosing the folder is what triggers the cleanup, so it is chosen again now that both files
    // are there.
    DataFiles::UseFolder(data);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live)) << "a running process may still rename its file";
}

TEST_F(DataFilesTest, ADamagedFileIsKeptAsideUnderANewName) {
    TempFolder::Write(data / "prefs.json", "damaged");
    fs::path aside = DataFiles::KeepAside(data / "prefs.json");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), data);
    // rfind with position 0 looks only at the start, so this is a "begins with" check; what
    // follows the prefix is left open.
    EXPECT_EQ(aside.filename().string().rfind("prefs.json.damaged-", 0), 0u);
    EXPECT_EQ(TempFolder::Read(aside), "damaged");
    EXPECT_FALSE(fs::exists(data / "prefs.json"));
    // The first call moved the file away, so the second finds none and answers with an empty path.
    EXPECT_TRUE(DataFiles::KeepAside(data / "prefs.json").empty()) << "nothing to move";
}

} // namespace
