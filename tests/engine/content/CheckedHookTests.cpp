// A type's own content check (TypeBuilder::OnChecked): check-content reports what it finds at the
// value's place, base types first, also inside owned values and after a template's overrides; a game
// load does not run it.

#include "tests/engine/content/ContentFixture.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

#include <memory>
#include <vector>

namespace Tallowmere::Testing {
namespace {

// A gauge whose setting must name one of its marks.
struct Mark {
    virtual ~Mark() = default;
    int value = 0;
    ContentProblems Check() const {
        if (value >= 0) return {};
        return {{"/value", "a mark below zero"}};
    }
    static void Reflect(TypeBuilder<Mark>& t) {
        t.Field("value", &Mark::value);
        t.OnChecked(&Mark::Check);
    }
};

class Gauge : public Component {
public:
    std::vector<std::unique_ptr<Mark>> marks;
    int chosen = 0;
    ContentProblems Check() const {
        for (const auto& mark : marks)
            if (mark && mark->value == chosen) return {};
        return {{"/chosen", "chosen names no mark"}};
    }
    static void Reflect(TypeBuilder<Gauge>& t) {
        t.Field("marks", &Gauge::marks);
        t.Field("chosen", &Gauge::chosen);
        t.OnChecked(&Gauge::Check);
    }
};

class NamedGauge : public Gauge {
public:
    std::string label;
    ContentProblems CheckLabel() const {
        if (!label.empty()) return {};
        return {{"", "a named gauge needs a label"}};
    }
    static void Reflect(TypeBuilder<NamedGauge>& t) {
        t.Field("label", &NamedGauge::label);
        t.OnChecked(&NamedGauge::CheckLabel);
    }
};

class CheckedHookTest : public ContentFixture {
protected:
    CheckedHookTest() {
        TypeRegistry& types = TypeRegistry::Global();
        types.Register<Mark>("CheckedMark");
        types.Register<Gauge, Component>("CheckedGauge");
        types.Register<NamedGauge, Gauge>("CheckedNamedGauge");
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const ContentIssue& issue : CheckContent(files).issues)
            lines.push_back(issue.ToString());
        return lines;
    }
};

TEST_F(CheckedHookTest, CheckContentReportsWhatTheTypesFindAtTheirPlace) {
    Add("gauge.json", R"({"template": {"name": "G", "components": [
        {"$type": "CheckedNamedGauge", "chosen": 3, "marks": [{"value": 1}, {"value": -2}]}]}})");
    Add("level.json", R"({"scene": [
        {"$template": "gauge.json", "overrides": [{"object": "", "component": "CheckedNamedGauge", "fields": {"chosen": 1, "label": "ok"}}]}]})");
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "gauge.json:/template/components/0/marks/1/value: a mark below zero",
                           "gauge.json:/template/components/0/chosen: chosen names no mark",
                           "gauge.json:/template/components/0: a named gauge needs a label",
                       }))
        << "the scene's overrides mend the template's problems there";
}

TEST_F(CheckedHookTest, AGameLoadDoesNotRunTheCheck) {
    Add("scene.json",
        R"({"scene": [{"name": "G", "components": [{"$type": "CheckedGauge", "chosen": 5}]}]})");
    const auto roots = LoadScene("scene.json");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<Gauge>()->chosen, 5);
}

} // namespace
} // namespace Tallowmere::Testing
