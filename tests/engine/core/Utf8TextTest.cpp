// Text from outside made safe to show: valid UTF-8 passes, stray bytes become "\xNN", and every log line
// is valid UTF-8 whatever bytes a damaged file put into it.

#include "engine/core/Utf8Text.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;

namespace {

TEST(Utf8TextTest, StrayBytesAreEscapedAndValidTextPasses) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain ¤ $ ä 漢 🙂", "plain ¤ $ ä 漢 🙂"},
        {"a\xff"
         "b",
         "a\\xFFb"},
        {"\xc3", "\\xC3"},                            // cut short at the end
        {"\xc3(", "\\xC3("},                          // a lead byte without its continuation
        {"\x80", "\\x80"},                            // a continuation byte alone
        {"\xc0\xaf", "\\xC0\\xAF"},                   // overlong "/"
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},          // a surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // above U+10FFFF
        {std::string("nul\0inside", 10), std::string("nul\0inside", 10)},
    };
    for (const auto& [text, escaped] : cases) {
        SCOPED_TRACE(escaped);
        EXPECT_EQ(Text::EscapeInvalidUtf8(text), escaped);
        EXPECT_TRUE(Text::IsValidUtf8(Text::EscapeInvalidUtf8(text)));
        EXPECT_EQ(Text::IsValidUtf8(text), text == escaped);
    }
}

TEST(Utf8TextTest, CutsFallBetweenCharacters) {
    const std::string text = "ab漢🙂"; // 2 + 3 + 4 bytes
    EXPECT_EQ(Text::CutAtCharacter(text, 2), "ab");
    EXPECT_EQ(Text::CutAtCharacter(text, 3), "ab");
    EXPECT_EQ(Text::CutAtCharacter(text, 4), "ab");
    EXPECT_EQ(Text::CutAtCharacter(text, 5), "ab漢");
    EXPECT_EQ(Text::CutAtCharacter(text, 8), "ab漢");
    EXPECT_EQ(Text::CutAtCharacter(text, 9), text);
    EXPECT_EQ(Text::CutAtCharacter(text, 100), text);
}

TEST(Utf8TextTest, EveryLogLineIsValidUtf8) {
    MemoryLogSink sink;
    Log::SetConsoleEnabled(false);
    Log::Warning("unknown key \"\xff\xfe\" in line 3");
    Log::SetConsoleEnabled(true);
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].text, "unknown key \"\\xFF\\xFE\" in line 3");
}

} // namespace
