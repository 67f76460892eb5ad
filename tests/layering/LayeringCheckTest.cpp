// The layering check over a small tree of deliberately wrong includes (fixture/): it finds each of them,
// with the rule it breaks, and flags nothing that the rules allow (a layer's own private headers, the
// layers below, GLM and the standard library, outside libraries where the layer may use them, includes
// beside the file, commented-out includes).

#include "tests/layering/LayeringCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace Tallowmere::Layering {
namespace {

struct Expected {
    const char* file;
    int line;
    const char* include;
    RuleKind kind;
    const char* reasonPart;
};

TEST(LayeringCheckTest, FindsEveryWrongIncludeOfTheFixtureAndNothingElse) {
    const std::vector<Expected> expected = {
        {"apps/Tool.cpp", 4, "\"engine/render/gles/Backend.h\"", RuleKind::PrivateHeader,
         "engine/render/gles/ is private to engine/render"},
        {"engine/animation/Clip.cpp", 3, "\"engine/physics/Rigidbody.h\"", RuleKind::LayerAbove,
         "engine/physics is not a layer engine/animation may use (it uses engine/core, engine/content)"},
        {"engine/core/Clock.h", 7, "\"engine/render/Camera.h\"", RuleKind::LayerAbove,
         "engine/render is not a layer engine/core may use (it uses nothing else)"},
        {"engine/physics/Body.cpp", 4, "<SDL2/SDL.h>", RuleKind::OutsideLibrary,
         "SDL is used only behind the engine's own API (by engine/render, engine/ui, engine/platform)"},
        {"examples/Hello.cpp", 3, "\"apps/game/AllTypes.h\"", RuleKind::LayerAbove,
         "apps is not a layer examples may use"},
        {"framework/Aim.cpp", 3, "\"engine/physics/Backend/World.h\"", RuleKind::PrivateHeader,
         "engine/physics/Backend/ is private to engine/physics"},
        {"framework/Aim.cpp", 4, "\"game/Hammer.h\"", RuleKind::LayerAbove,
         "game is not a layer framework may use"},
        {"framework/Aim.cpp", 5, "<box2d/box2d.h>", RuleKind::OutsideLibrary, "Box2D is used only behind"},
        {"framework/Aim.cpp", 6, "\"tests/support/WorldFixture.h\"", RuleKind::TestCode,
         "tests/ is test code, which no layer includes"},
        {"game/Hammer.h", 4, "<GLES3/gl3.h>", RuleKind::OutsideLibrary, "game talks to that API instead"},
        {"samples/Arena.cpp", 3, "\"game/Hammer.h\"", RuleKind::LayerAbove,
         "game is not a layer samples may use"},
    };

    const std::vector<Violation> found = CheckTree(TALLOWMERE_LAYERING_FIXTURE);

    ASSERT_EQ(found.size(), expected.size()) << [&] {
        std::string all;
        for (const Violation& v : found)
            all += Format(v) + "\n";
        return all;
    }();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(Format(found[i]));
        EXPECT_EQ(found[i].file, expected[i].file);
        EXPECT_EQ(found[i].line, expected[i].line);
        EXPECT_EQ(found[i].include, expected[i].include);
        EXPECT_EQ(found[i].kind, expected[i].kind);
        EXPECT_NE(found[i].reason.find(expected[i].reasonPart), std::string::npos);
    }
}

TEST(LayeringCheckTest, AReportNamesTheFileTheLineTheIncludeAndTheRule) {
    const std::vector<Violation> found = CheckTree(TALLOWMERE_LAYERING_FIXTURE);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(Format(found.front()), "apps/Tool.cpp:4: includes \"engine/render/gles/Backend.h\": "
                                     "engine/render/gles/ is private to engine/render: include the library's "
                                     "own headers instead");
}

TEST(LayeringCheckTest, ReadsIncludeDirectivesButNotCommentsOrOtherLines) {
    const std::vector<IncludeLine> includes = ReadIncludes("#include \"a/b.h\"\n"
                                                           "  #  include <c>  // note\n"
                                                           "// #include \"commented.h\"\n"
                                                           "/* #include \"inline-comment.h\" */\n"
                                                           "/*\n#include \"in-block.h\"\n*/\n"
                                                           "#define X \"#include <not-this>\"\n"
                                                           "#include_next <d>\n"
                                                           "#include <e>");
    std::vector<std::tuple<int, std::string, bool>> got;
    for (const IncludeLine& include : includes)
        got.emplace_back(include.line, include.header, include.angled);
    const std::vector<std::tuple<int, std::string, bool>> want = {
        {1, "a/b.h", false}, {2, "c", true}, {10, "e", true}};
    EXPECT_EQ(got, want);
}

} // namespace
} // namespace Tallowmere::Layering
