// The JSON examples of the guides (docs/*.md) through the content check, so that they keep up with the
// loader and with the files they quote. A block naming a shipped file must be that file, whole or
// shortened with "..."; a block naming no file is checked as a file of its own beside the shipped
// content (its references to shipped files resolve); blocks marked `fragment` are left alone
// (DocJsonBlocks.h).

#include "tests/docs/DocJsonBlocks.h"

#include "apps/game/AllTypes.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/content/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Tallowmere::Testing {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = TALLOWMERE_SOURCE_ROOT;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WithoutSpace(const std::string& text) {
    std::string out = text;
    out.erase(std::remove_if(out.begin(), out.end(), [](unsigned char c) { return std::isspace(c); }),
              out.end());
    return out;
}

TEST(DocJsonBlocksTest, ReadsEachJsonBlockWithWhatItsInfoStringSays) {
    const std::vector<DocJsonBlock> blocks = ReadJsonBlocks("# Guide\n"
                                                            "```json content/project.json\n"
                                                            "{\"project\": {}}\n"
                                                            "```\n"
                                                            "```cpp\n"
                                                            "```json inside another fence is code\n"
                                                            "```\n"
                                                            "  ```json fragment\n"
                                                            "  \"a\": 1\n"
                                                            "  ```\n"
                                                            "```json\n"
                                                            "{\"scene\": []}\n"
                                                            "```\n");
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].line, 2);
    EXPECT_EQ(blocks[0].path, "content/project.json");
    EXPECT_EQ(blocks[0].text, "{\"project\": {}}\n");
    EXPECT_FALSE(blocks[0].fragment);
    EXPECT_TRUE(blocks[1].fragment);
    EXPECT_EQ(blocks[1].line, 8);
    EXPECT_EQ(blocks[2].path, "");
    EXPECT_FALSE(blocks[2].fragment);
    EXPECT_EQ(blocks[2].text, "{\"scene\": []}\n");
}

TEST(DocJsonBlocksTest, AnExcerptIsItsPiecesInTheFileInOrderWhiteSpaceAside) {
    const std::string file = "{\"template\": {\n  \"name\": \"Coin\",\n  \"children\": [{\"name\": \"Rim\"}, "
                             "{\"name\": \"Face\"}]\n}}";
    struct Case {
        const char* quote;
        bool excerpt;
    };
    const std::vector<Case> cases = {
        {"{\"template\": {\"name\": \"Coin\", \"children\": [{\"name\": \"Rim\"}, {\"name\": \"Face\"}]}}",
         true},
        {"{\"template\": {\n  ...\n  \"children\": [{\"name\": \"Rim\"}, ...]\n}}", true},
        {"{\"template\": {\"name\": \"Coin\", ... \"name\": \"Nope\"}]}}",
         false},                                                     // a piece that is not there
        {"{\"template\": { ... \"Face\" ... \"Rim\" ... }}", false}, // pieces out of order
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsExcerptOf(c.quote, file), c.excerpt) << c.quote;
}

TEST(DocsContentTest, EveryJsonExampleOfTheGuidesIsAShippedFileOrPassesTheContentCheck) {
    auto files = std::make_shared<Engine::MemoryContentFiles>();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kRoot / "content"))
        if (entry.is_regular_file())
            files->Add(fs::relative(entry.path(), kRoot / "content").generic_string(),
                       ReadFile(entry.path()));

    std::vector<fs::path> docs;
    for (const fs::directory_entry& entry : fs::directory_iterator(kRoot / "docs"))
        if (entry.path().extension() == ".md") docs.push_back(entry.path());
    std::sort(docs.begin(), docs.end());

    // The blocks that are files of their own, by their path in the checked tree.
    std::map<std::string, std::string> ownFiles;
    int quotes = 0;
    for (const fs::path& doc : docs) {
        const std::string name = "docs/" + doc.filename().string();
        for (const DocJsonBlock& block : ReadJsonBlocks(ReadFile(doc))) {
            const std::string where = name + ":" + std::to_string(block.line);
            if (block.fragment) continue;
            if (block.path.empty()) {
                const std::string path =
                    "docs/" + doc.stem().string() + "-" + std::to_string(block.line) + ".json";
                files->Add(path, block.text);
                ownFiles[path] = where;
                continue;
            }
            ++quotes;
            const fs::path quoted = kRoot / block.path;
            if (!fs::is_regular_file(quoted)) {
                ADD_FAILURE() << where << ": quotes " << block.path << ", which does not exist";
                continue;
            }
            const std::string shipped = ReadFile(quoted);
            if (IsShortened(block)) {
                EXPECT_TRUE(IsExcerptOf(block.text, shipped))
                    << where << ": the shortened quote of " << block.path << " is not what the file says";
            } else {
                EXPECT_EQ(WithoutSpace(block.text), WithoutSpace(shipped))
                    << where << ": the quote of " << block.path
                    << " is not the file (shorten it with \"...\")";
            }
        }
    }
    EXPECT_GT(quotes, 0) << "docs/content.md quotes shipped files";

    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    Apps::RegisterAllTypes(types);
    const Engine::ContentCheckReport report = Engine::CheckContent(files, types);
    for (const Engine::ContentIssue& issue : report.issues) {
        auto own = ownFiles.find(issue.file);
        if (own != ownFiles.end()) {
            ADD_FAILURE() << own->second << ": " << issue.pointer << ": " << issue.message
                          << " (a block that is no whole file is marked ```json fragment)";
        } else {
            ADD_FAILURE() << "content/" << issue.ToString();
        }
    }
}

} // namespace
} // namespace Tallowmere::Testing
