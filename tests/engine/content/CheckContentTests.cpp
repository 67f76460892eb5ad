// check-content: every problem of a tree at once, with file and pointer; the command's output and codes.

#include "tests/engine/content/ContentFixture.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/core/Utf8Text.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Tallowmere::Testing {
namespace {

// Tests add files to the fixture's in-memory tree and hand that tree straight to CheckContent,
// without loading anything through the fixture's own library.
class CheckContentTest : public ContentFixture {};

TEST_F(CheckContentTest, ReportsEveryProblemOfTheTreeAtOnce) {
    Add("project.json", R"({"project": {"tags": ["Coin"], "layers": {"8": "Enemy"}}})");
    Add("ok/coin.json",
        R"({"template": {"name": "Coin", "tag": "Coin", "layer": "Enemy", "components": [{"$type": "Health"}]}})");
    Add("ok/skill.json", R"({"asset": {"$type": "Skill", "charges": 2}})");
    Add("bad/enemy.json",
        R"({"template": {"name": "Enemy", "components": [{"$type": "Health", "max": "x"}]}})");
    Add("bad/level.json", R"({"scene": [
        {"$template": "bad/enemy.json"},
        {"$template": "bad/enemy.json"},
        {"name": "S", "components": [{"$type": "Linker", "typedSpawn": "ok/skill.json", "spawn": "ok/coin.json"}]},
        {"name": "T", "components": [{"$type": "Linker", "typedSpawn": "ok/coin.json", "skill": "bad/skills.json#x"}]}]})");
    Add("bad/skills.json",
        R"({"assets": [{"$id": "x", "$type": "Skill", "next": "ok/none.json"}, {"$type": "Skill"}]})");
    Add("bad/weird.json", R"({"thing": 1})");
    Add("bad/syntax.json", R"({"scene": [)");
    Add("notes.txt", "not content");
    ContentCheckReport report = CheckContent(files);
    EXPECT_EQ(report.files, 8u);
    std::vector<std::string> lines;
    for (const ContentIssue& issue : report.issues)
        lines.push_back(issue.ToString());
    const std::vector<std::string> expected = {
        "bad/enemy.json:/template/components/0/max: expected a whole number from -2147483648 to 2147483647, "
        "found "
        "the string \"x\"",
        "bad/level.json:/scene/2/components/0/typedSpawn: the template 'ok/skill.json' cannot be used: the "
        "file is not "
        "a template file ({\"template\": object})",
        // Within a file, problems come in the order they were found: objects first, then values.
        "bad/skills.json:/assets/1: each asset of a file of several needs an \"$id\"",
        "bad/skills.json:/assets/0/next: the data asset 'ok/none.json' cannot be loaded: there is no such "
        "file",
        "bad/syntax.json:/: invalid JSON: parse error at line 1, column 12: syntax error while parsing value "
        "- "
        "unexpected end of input; expected '[', '{', or a literal",
        "bad/weird.json:/thing: unknown top-level key 'thing'; a content file has one key: \"scene\", "
        "\"template\", \"asset\", \"assets\" or \"project\"",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(CheckContentTest, StrayTopLevelKeysAreNamed) {
    const std::string oneKey =
        "a content file has one key: \"scene\", \"template\", \"asset\", \"assets\" or "
        "\"project\"";
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {R"({"scene": [], "scen": 1})",
         {"x.json:/scen: unknown top-level key 'scen' (did you mean 'scene'?); " + oneKey}},
        {R"({"templte": {"name": "T"}})",
         {"x.json:/templte: unknown top-level key 'templte' (did you mean 'template'?); " + oneKey}},
        {R"({"asset": {"$type": "Skill"}, "assets": [], "name": "x"})",
         {"x.json:/assets: a second top-level key: a content file has one key, and this one has \"asset\"",
          "x.json:/name: unknown top-level key 'name'; " + oneKey}},
        {R"({})",
         {"x.json:/: expected an object with one key: \"scene\", \"template\", \"asset\", \"assets\" "
          "or \"project\", found an empty object"}},
        {R"([1])",
         {"x.json:/: expected an object with one key: \"scene\", \"template\", \"asset\", \"assets\" "
          "or \"project\", found a list of 1 value"}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        files = std::make_shared<MemoryContentFiles>();
        Add("x.json", text);
        std::vector<std::string> lines;
        for (const ContentIssue& issue : CheckContent(files).issues)
            lines.push_back(issue.ToString());
        EXPECT_EQ(lines, expected);
    }
}

// The template itself is valid; what fails is the match with Linker::typedSpawn, a
// TemplateRef<Health>, because this Coin has no components.
TEST_F(CheckContentTest, ATypedTemplateMustCarryItsComponent) {
    Add("coin.json", R"({"template": {"name": "Coin"}})");
    Add("s.json",
        R"({"scene": [{"name": "S", "components": [{"$type": "Linker", "typedSpawn": "coin.json"}]}]})");
    ContentCheckReport report = CheckContent(files);
    // ASSERT ends the test here on a wrong count, so issues[0] is not read from an empty list.
    ASSERT_EQ(report.issues.size(), 1u);
    EXPECT_EQ(
        report.issues[0].ToString(),
        "s.json:/scene/0/components/0/typedSpawn: the template 'coin.json' has no Health on its root object");
}

TEST_F(CheckContentTest, AFileOverTheObjectBudgetCostsNoOtherFileAnything) {
    // Templates of 10^n objects, up to 111111 in t/l5.json; each file has a budget of its own.
    Add("t/l0.json", R"({"template": {"name": "Leaf"}})");
    for (int level = 1; level <= 5; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? "," : "") + R"({"$template": "t/l)" + std::to_string(level - 1) +
                        R"(.json"})";
        Add("t/l" + std::to_string(level) + ".json",
            R"({"template": {"name": "L", "children": [)" + children + "]}}");
    }
    // Over the budget: a scene with two of the largest, a template with two of them and a scene using it.
    Add("a.json", R"({"scene": [{"$id": "first", "$template": "t/l5.json"}, {"$template": "t/l5.json"},
        {"name": "After", "components": [{"$type": "Linker", "object": {"$ref": "first"}, "skill": "skills.json#fire"}]}]})");
    Add("t/huge.json", R"({"template": {"name": "Huge", "children": [{"$template": "t/l5.json"},
        {"$id": "big", "$template": "t/l5.json"}, {"name": "Late", "components": [{"$type": "Linker", "object": {"$ref": "big"}}]}]}})");
    Add("c.json", R"({"scene": [{"$id": "huge", "$template": "t/huge.json"},
        {"name": "C", "components": [{"$type": "Linker", "object": {"$ref": "huge"}}]}]})");
    // Files whose ids, assets and templates all exist, checked after those and between them.
    Add("b.json", R"({"scene": [{"$id": "hp", "$template": "t/l1.json"},
        {"name": "B", "components": [{"$type": "Linker", "object": {"$ref": "hp"}, "skill": "skills.json#fire"}]}]})");
    Add("skills.json", R"({"assets": [{"$id": "fire", "$type": "FireSkill", "next": {"$ref": "ice"}},
        {"$id": "ice", "$type": "Skill"}]})");
    Add("z.json",
        R"({"scene": [{"$template": "t/l5.json"}, {"name": "Z", "components": [{"$type": "Linker", "skill": "skills.json#ice"}]}]})");

    ContentCheckReport report = CheckContent(files);
    std::vector<std::string> lines;
    for (const ContentIssue& issue : report.issues)
        lines.push_back(issue.ToString());
    const std::string refused =
        "the content makes more than 200000 objects and components; refused (the rest of "
        "this file is not checked)";
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "a.json:/scene/1/$template: " + refused,
                  "c.json:/scene/0/$template: the template 't/huge.json' cannot be used: it makes more "
                  "than 200000 objects and components (the rest of this file is not checked)",
                  "t/huge.json:/template/children/1/$template: " + refused,
              }));
}

// Each Probe handler writes to the shared journal, which the fixture's constructor empties, so an
// empty journal after the check means that no Awake, OnEnable or Start ran.
TEST_F(CheckContentTest, NothingOfTheCheckedContentRuns) {
    Add("s.json", R"({"scene": [{"name": "S", "components": [{"$type": "Probe", "label": "s"}]}]})");
    Add("t.json", R"({"template": {"name": "T", "components": [{"$type": "Probe", "label": "t"}]}})");
    size_t before = world->ObjectCount();
    EXPECT_FALSE(CheckContent(files).HasProblems());
    EXPECT_TRUE(Probe::Journal().empty());
    // The check must also leave the fixture's world current and add no objects to it.
    EXPECT_EQ(World::Current(), world.get());
    EXPECT_EQ(world->ObjectCount(), before);
}

// Runs the command on real folders, since links cannot be shown with the in-memory tree. It
// derives from the plain test class and has no world or main library.
class CheckContentDiskTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the path, so leftovers are removed first. The outside folder is a sibling of root,
    // which makes a link to it leave the content root.
    CheckContentDiskTest() {
        RegisterContentTestTypes();
        root = std::filesystem::temp_directory_path() / ("tallowmere_check_" + std::to_string(::getpid()));
        outside = root.string() + "_outside";
        std::filesystem::remove_all(root);
        std::filesystem::remove_all(outside);
        std::filesystem::create_directories(root / "levels");
        std::filesystem::create_directories(outside);
    }
    ~CheckContentDiskTest() override {
        std::filesystem::remove_all(root);
        std::filesystem::remove_all(outside);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // command reads it. The parent folder must already exist.
    void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
    // Replaces output on each call, so a second run is compared without the first run's text.
    int Run(const std::vector<std::string>& args, std::string& output) {
        std::ostringstream out;
        int code = RunCheckContent(args, out);
        output = out.str();
        return code;
    }

    std::filesystem::path root;
    std::filesystem::path outside;
};

TEST_F(CheckContentDiskTest, ACleanTreePassesAndABrokenOneFailsWithEveryLine) {
    Write(root / "levels/one.json",
          R"({"scene": [{"name": "One", "components": [{"$type": "Health", "max": 3}]}]})");
    std::string output;
    EXPECT_EQ(Run({root.string()}, output), 0) << output;
    EXPECT_EQ(output, "content OK: 1 files below " + root.string() + "\n");

    // A link that leads out of the root, as a file and as a reference.
    Write(outside / "secret.json", R"({"asset": {"$type": "Skill"}})");
    // The target is a valid asset; only its place outside the root makes the link a problem.
    std::filesystem::create_symlink(outside / "secret.json", root / "levels/link.json");
    std::filesystem::create_directory_symlink(outside, root / "away");
    Write(
        root / "levels/two.json",
        R"({"scene": [{"name": "Two", "components": [{"$type": "Linker", "skill": "away/secret.json"}, {"$type": "Health", "max": true}]}]})");
    // The three files are one.json, two.json and link.json; secret.json is not counted through the
    // folder link. One error from link.json and two from two.json give "3 errors in 2 of 3 files".
    EXPECT_EQ(Run({root.string()}, output), 1);
    EXPECT_EQ(output,
              "levels/link.json:/: the path leads out of the content root through a link\n"
              "levels/two.json:/scene/0/components/0/skill: the data asset 'away/secret.json' cannot be "
              "loaded: the path leads out of the content root through a link\n"
              "levels/two.json:/scene/0/components/1/max: expected a whole number from -2147483648 to "
              "2147483647, found true\n"
              "3 errors in 2 of 3 files below " +
                  root.string() + "\n");
}

TEST_F(CheckContentDiskTest, TheReportIsValidUtf8WhateverTheFilesHold) {
    // A file name with a stray byte, a type name cut where a character falls on the cut, text that is not
    // UTF-8 at all.
    Write(root / "levels/bad\xff.json", R"({"scene": [{"name": "x", "components": [{"$type": ")" +
                                            std::string(59, 'a') + "\xc3\xa9" + R"("}]}]})");
    Write(root / "levels/bytes.json", "{\"scene\": [\"\xc3\x28\"]}");
    std::string output;
    EXPECT_EQ(Run({root.string()}, output), 1);
    EXPECT_TRUE(Text::IsValidUtf8(output)) << output;
    EXPECT_NE(output.find("levels/bad\\xFF.json:/scene/0/components/0/$type: unknown type '" +
                          std::string(59, 'a') + "...'"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("levels/bytes.json:/: invalid JSON"), std::string::npos) << output;
}

TEST_F(CheckContentDiskTest, ArgumentsAndMissingFolders) {
    // A bad argument is told apart from content with problems (1), as the game's command line is.
    const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
        {{"a", "b"}, "check-content takes one folder, not 2"},
        {{(root / "nothing").string()}, "is not a folder"},
        {{"--strict"}, "unknown option \"--strict\""},
    };
    std::string output;
    for (const auto& [args, expected] : bad) {
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_EQ(Run(args, output), 2);
        EXPECT_NE(output.find(expected), std::string::npos) << output;
        EXPECT_NE(output.find("usage: check-content [DIR]"), std::string::npos) << output;
    }
    EXPECT_EQ(Run({"--help"}, output), 0);
    EXPECT_EQ(output.find("usage: check-content [DIR]"), 0u);
}

} // namespace
} // namespace Tallowmere::Testing
