// A label's outline: copies of its glyphs around it, under it, in the outline colour.

#include "UITestFixture.h"

#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIText.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

using TextOutlineTest = UIFixture;

// The glyph quads' colours and lower-left corners, in drawing order.
struct Quad {
    Color color;
    Vector2 min;
};
std::vector<Quad> Quads(const DrawList2D& list) {
    std::vector<Quad> quads;
    for (size_t v = 0; v + 3 < list.Vertices().size(); v += 4) {
        Vector2 min = list.Vertices()[v].position;
        for (size_t i = 1; i < 4; ++i)
            min = glm::min(min, list.Vertices()[v + i].position);
        quads.push_back(Quad{list.Vertices()[v].color, min});
    }
    return quads;
}

TEST_F(TextOutlineTest, EightCopiesAroundTheTextFadeWithItAndNoneWithoutAColourOrAWidth) {
    Canvas* canvas = MakeCanvas(false);
    UIText* text = UIFactory::CreateText("Title", canvas->transform(), "Hi", 60, Vector2(300, 100));
    text->color = Color(1, 1, 1, 1);
    struct Case {
        const char* what;
        Color outline;
        float width;
        float groupAlpha;
        size_t copies;
    };
    EXPECT_EQ(text->outlineWidth, 0.0f) << "labels have no outline unless asked";
    const Case cases[] = {
        {"no outline by default", Color::Black(), 0.0f, 1.0f, 1},
        {"a transparent outline", Color(0, 0, 0, 0), 0.05f, 1.0f, 1},
        {"an outline", Color(0, 0, 0, 0.8f), 0.05f, 1.0f, 9},
        {"under a half-transparent group", Color(0, 0, 0, 0.8f), 0.05f, 0.5f, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        text->outlineColor = c.outline;
        text->outlineWidth = c.width;
        DrawList2D list;
        UIDrawContext context;
        context.list = &list;
        context.groupAlpha = c.groupAlpha;
        text->Draw(context);
        const std::vector<Quad> quads = Quads(list);
        ASSERT_FALSE(quads.empty());
        ASSERT_EQ(quads.size() % c.copies, 0u);
        const size_t glyphs = quads.size() / c.copies;
        // The text itself comes last, over its outline, where it stands without one.
        const Quad& first = quads[quads.size() - glyphs];
        EXPECT_FLOAT_EQ(first.color.a, c.groupAlpha);
        for (size_t copy = 0; copy + 1 < c.copies; ++copy) {
            const Quad& q = quads[copy * glyphs];
            EXPECT_FLOAT_EQ(q.color.r, 0.0f);
            EXPECT_FLOAT_EQ(q.color.a, c.outline.a * c.groupAlpha);
            const Vector2 offset = q.min - first.min;
            // A twentieth of the 60-unit font: 3 units out, straight or across.
            EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), 3.5f);
            EXPECT_GE(std::abs(offset.x) + std::abs(offset.y), 2.0f) << "a copy sits on the text";
        }
    }
}

} // namespace
} // namespace Tallowmere::Testing
