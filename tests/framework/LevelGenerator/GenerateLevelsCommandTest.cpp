// The generate-levels command on a content folder on disk: the same seed writes the same file, the
// previous file is kept aside, and a faulty generator writes nothing.

#include "framework/LevelGenerator/GenerateLevelsCommand.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"

#include "tests/engine/platform/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

using namespace Tallowmere;
using Tallowmere::Testing::TempFolder;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

class GenerateLevelsCommandTest : public Testing::WorldFixture {
protected:
    GenerateLevelsCommandTest() {
        RegisterFrameworkTypes(Engine::TypeRegistry::Global());
        m_root = Engine::Application::ContentRoot();
        Engine::Application::SetContentRoot(folder.Path().string());
        Engine::ContentLibrary::SetMain(nullptr);
        fs::create_directories(folder / "gen");
        fs::create_directories(folder / "s");
        for (const char* segment : {"flat", "gap", "pad", "wall"})
            Write(std::string("s/") + segment + ".json",
                  std::string(R"({"template": {"name": ")") + segment + R"("}})");
        Write("gen/entries.json", R"({"assets": [
  {"$id": "start", "$type": "LevelModule", "segments": [{"segmentTemplate": "s/flat.json"}]},
  {"$id": "middle", "$type": "LevelModule", "segments": [
    {"isRandomizable": true, "segmentTemplate": "s/gap.json"},
    {"isRandomizable": true, "segmentTemplate": "s/pad.json"},
    {"isRandomizable": true, "segmentTemplate": "s/wall.json"}]},
  {"$id": "hard", "$type": "LevelPattern", "levelModules": [{"weight": 1, "module": "gen/entries.json#middle"},
                                                            {"weight": 2, "module": "gen/entries.json#start"}]}
]})");
        Write("gen/recipe.json", R"({"asset": {"$type": "LevelTemplate", "templates": [
  ["gen/entries.json#start", "gen/entries.json#start", "gen/entries.json#start"],
  ["gen/entries.json#middle", "gen/entries.json#middle", "gen/entries.json#hard"],
  [null, "gen/entries.json#hard", "gen/entries.json#hard"]
]}})");
        Write("gen/container.json", R"({"asset": {"$type": "LevelContainer", "levelObjects": []}})");
        Write("gen/generator.json", R"({"template": {"name": "Generator", "components": [
  {"$type": "LevelGenerator", "levelTemplate": "gen/recipe.json", "levelContainer": "gen/container.json",
   "randomLevelIntervals": [{"start": 1, "end": 5}], "repeatTime": 2}
]}})");
    }
    ~GenerateLevelsCommandTest() override {
        Engine::ContentLibrary::SetMain(nullptr);
        Engine::Application::SetContentRoot(m_root);
    }

    void Write(const std::string& path, const std::string& text) { TempFolder::Write(folder / path, text); }
    std::string Read(const std::string& path) const { return TempFolder::Read(folder / path); }
    // Runs the command as the binary would: a fresh library over the folder each time.
    int Run(std::vector<std::string> args) {
        Engine::ContentLibrary::SetMain(nullptr);
        std::ostringstream out;
        const int code = LevelGeneration::RunGenerateLevels(args, out);
        output = out.str();
        return code;
    }

    TempFolder folder;
    std::string output;

private:
    std::string m_root;
};

TEST_F(GenerateLevelsCommandTest, TheSameSeedWritesTheSameFileAndKeepsThePreviousOne) {
    const std::string empty = Read("gen/container.json");
    ASSERT_EQ(Run({"gen/generator.json", "--seed", "7"}), 0) << output;
    EXPECT_THAT(output, HasSubstr("6 levels of 3 segment rows written to gen/container.json (seed 7)"));
    const std::string first = Read("gen/container.json");
    EXPECT_EQ(Read("gen/container.json.bak"), empty);
    EXPECT_THAT(first, HasSubstr("\"s/flat.json\""));
    EXPECT_FALSE(fs::exists(folder / "gen/container.json.tmp"));

    // The default keeps levels 0 .. 10 of what is there: restore the empty container so that the second
    // run starts where the first did.
    Write("gen/container.json", empty);
    ASSERT_EQ(Run({(folder / "gen/generator.json").string(), "--seed", "7"}), 0) << output;
    EXPECT_EQ(Read("gen/container.json"), first) << "byte for byte";

    Write("gen/container.json", empty);
    ASSERT_EQ(Run({"gen/generator.json", "--seed", "8"}), 0) << output;
    EXPECT_NE(Read("gen/container.json"), first);
}

TEST_F(GenerateLevelsCommandTest, AFaultyGeneratorWritesNothing) {
    Write("gen/container.json",
          R"({"asset": {"$type": "LevelContainer", "levelObjects": [["s/flat.json"]]}})");
    Write("gen/entries.json", R"({"assets": [
  {"$id": "start", "$type": "LevelModule", "segments": []},
  {"$id": "middle", "$type": "LevelModule", "segments": [{"segmentTemplate": "s/gap.json"}]},
  {"$id": "hard", "$type": "LevelPattern", "levelModules": [{"weight": 1, "module": "gen/entries.json#middle"}]}
]})");
    const std::string before = Read("gen/container.json");
    EXPECT_EQ(Run({"gen/generator.json"}), 1);
    EXPECT_THAT(output,
                HasSubstr("the module 'gen/entries.json#start' (row 0, column 0 of the level template "
                          "'gen/recipe.json') has no segments"));
    EXPECT_EQ(Read("gen/container.json"), before);
    EXPECT_FALSE(fs::exists(folder / "gen/container.json.bak"));
}

TEST_F(GenerateLevelsCommandTest, WrongArgumentsAndFilesAreNamed) {
    EXPECT_EQ(Run({}), 2);
    EXPECT_THAT(output, HasSubstr("usage: generate-levels"));
    EXPECT_EQ(Run({"gen/generator.json", "--seed", "x"}), 2);
    EXPECT_EQ(Run({"gen/missing.json"}), 1);
    EXPECT_THAT(output, HasSubstr("'gen/missing.json' cannot be read"));
    EXPECT_EQ(Run({"gen/recipe.json"}), 1);
    EXPECT_THAT(output, HasSubstr("is not a scene or a template"));
    EXPECT_EQ(Run({"s/flat.json"}), 1);
    EXPECT_THAT(output, HasSubstr("holds no LevelGenerator"));
}

} // namespace
