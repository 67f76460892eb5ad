// The enumeration tool appends an item to a source file, and refuses bad names, paths that leave the
// scripts folder and files it cannot edit safely, leaving the file as it was.

#include "framework/Core/Utilities/EnumModifier.h"
#include "framework/FrameworkRegistration.h"
#include "framework/FrameworkToolsRegistration.h"

#include "engine/content/TypeRegistry.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include <filesystem>
#include <string>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::TempFolder;
using Tallowmere::Testing::WorldFixture;

namespace {

class EnumModifierTest : public WorldFixture {
protected:
    EnumModifierTest() {
        std::filesystem::create_directories(scripts / "Skills");
        EnumModifier::SetScriptsFolder(scripts.Path() / "Skills");
        tool = Create("Tool")->AddComponent<EnumModifier>();
        tool->_filePathInScriptsFolder = "SkillKind.h";
    }
    ~EnumModifierTest() override { EnumModifier::SetScriptsFolder({}); }

    std::filesystem::path File(const std::string& name = "SkillKind.h") const {
        return scripts.Path() / "Skills" / name;
    }

    TempFolder scripts;
    EnumModifier* tool = nullptr;
};

TEST_F(EnumModifierTest, AppendsTheItemBeforeTheClosingBrace) {
    struct Case {
        const char* what;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"the last item gets its comma", "enum class SkillKind {\n    Dash,\n    Nova\n};\n",
         "enum class SkillKind {\n    Dash,\n    Nova,\n    Blink\n};\n"},
        {"a trailing comma stays single", "enum class SkillKind {\n    Dash,\n};\n",
         "enum class SkillKind {\n    Dash,\n    Blink\n};\n"},
        {"the head on its own line, a brace without semicolon", "public enum SkillKind\n{\n    Dash\n}\n",
         "public enum SkillKind\n{\n    Dash,\n    Blink\n}\n"},
        {"an empty enumeration gets no stray comma", "enum class SkillKind {\n};\n",
         "enum class SkillKind {\n    Blink\n};\n"},
        {"a comment after the last item keeps the comma out of it",
         "enum class SkillKind {\n    Nova // big\n};\n",
         "enum class SkillKind {\n    Nova, // big\n    Blink\n};\n"},
        {"blank lines after the brace and Windows line ends",
         "enum class SkillKind {\r\n    Dash\r\n};\r\n\r\n",
         "enum class SkillKind {\r\n    Dash,\r\n    Blink\r\n};\r\n\r\n"},
    };
    for (const Case& c : cases) {
        TempFolder::Write(File(), c.before);
        tool->_newItemName = "Blink";
        log.Clear();
        tool->AddToEnum();
        EXPECT_EQ(TempFolder::Read(File()), c.after) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Info, "Blink has been added to the enum!"), 1) << c.what;
        EXPECT_FALSE(std::filesystem::exists(File("SkillKind.h.tmp"))) << c.what;
    }
}

TEST_F(EnumModifierTest, RefusalsLeaveTheFileAsItWas) {
    const std::string original = "enum class SkillKind {\n    Dash,\n    Nova = 4 // the big one\n};\n";
    TempFolder::Write(scripts.Path() / "Outside.h", original);
    std::filesystem::create_symlink(scripts.Path() / "Outside.h", File("Link.h"));
    struct Case {
        const char* path;
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        {"SkillKind.h", "Nova", "Enum already has this item!"},
        {"SkillKind.h", "Dash", "Enum already has this item!"},
        {"SkillKind.h", "", "\"\" is not a valid name for an enum item!"},
        {"SkillKind.h", "2Fast", "\"2Fast\" is not a valid name for an enum item!"},
        {"SkillKind.h", "Fire Ball", "\"Fire Ball\" is not a valid name for an enum item!"},
        {"SkillKind.h", "Bad};", "\"Bad};\" is not a valid name for an enum item!"},
        {"SkillKind.h", "class", "\"class\" is not a valid name for an enum item!"},
        {"SkillKind.h", "_Reserved", "\"_Reserved\" is not a valid name for an enum item!"},
        {"SkillKind.h", "a__b", "\"a__b\" is not a valid name for an enum item!"},
        {"Missing.h", "Blink", "The provided file path could not be found!"},
        {"../Outside.h", "Blink", "The provided file path leaves the scripts folder!"},
        {"Link.h", "Blink", "The provided file path leaves the scripts folder!"},
        {"", "Blink", "The provided file path leaves the scripts folder!"},
    };
    const std::string absolute = (scripts.Path() / "Outside.h").string();
    for (const Case& c : cases) {
        TempFolder::Write(File(), original);
        tool->_filePathInScriptsFolder = c.path;
        tool->_newItemName = c.name;
        log.Clear();
        tool->AddToEnum();
        EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1) << c.path << " " << c.name;
        EXPECT_EQ(log.CountLevel(LogLevel::Info), 0);
        EXPECT_EQ(TempFolder::Read(File()), original);
        EXPECT_EQ(TempFolder::Read(scripts.Path() / "Outside.h"), original);
    }
    tool->_filePathInScriptsFolder = absolute;
    tool->_newItemName = "Blink";
    tool->AddToEnum();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "leaves the scripts folder"));
    EXPECT_EQ(TempFolder::Read(scripts.Path() / "Outside.h"), original);

    TempFolder::Write(File(), "enum class SkillKind { Dash, Nova };\nint after;\n");
    tool->_filePathInScriptsFolder = "SkillKind.h";
    log.Clear();
    tool->AddToEnum();
    EXPECT_EQ(log.Count(LogLevel::Error, "The enum's closing brace must be the file's last line!"), 1);
}

TEST(EnumModifierRegistrationTest, OnlyToolsRegisterIt) {
    TypeRegistry game;
    Tallowmere::RegisterFrameworkTypes(game);
    EXPECT_EQ(game.Find("EnumModifier"), nullptr) << "the game's content cannot name the tool";
    TypeRegistry tools;
    Tallowmere::RegisterFrameworkTools(tools);
    ASSERT_NE(tools.Find("EnumModifier"), nullptr);
    EXPECT_NE(tools.Find("EnumModifier")->FindMethod("AddToEnum"), nullptr);
}

} // namespace
