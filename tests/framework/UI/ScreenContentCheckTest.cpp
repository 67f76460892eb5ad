// check-content on screens: settings that name no authored variant, a setting for a type the scene has
// no element of, empty entries, elements without a scene object, two feedbacks of one type and a staged
// bar without live zones are each reported at their place; a sound screen passes.

#include "framework/FrameworkRegistration.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "tests/support/WorldFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

class ScreenContentCheckTest : public WorldFixture {
protected:
    ScreenContentCheckTest() { RegisterFrameworkTypes(TypeRegistry::Global()); }

    std::vector<std::string> Check(const std::string& components) {
        auto files = std::make_shared<MemoryContentFiles>();
        files->Add("ui.json", R"({"scene": [
            {"$id": "menuA", "name": "MenuA"}, {"$id": "menuB", "name": "MenuB"},
            {"$id": "pop", "name": "Pop"}, {"$id": "bar", "name": "Bar"},
            {"name": "UI", "components": [)" + components + "]}]}");
        std::vector<std::string> lines;
        for (const ContentIssue& issue : CheckContent(files).issues)
            lines.push_back(issue.ToString());
        return lines;
    }
};

TEST_F(ScreenContentCheckTest, ASoundScreenPasses) {
    EXPECT_THAT(Check(R"({"$type": "HyperCasualUI", "mainMenuType": "TapToPlaySwipe",
        "mainMenus": [{"uIObject": {"$ref": "menuA"}}, {"mainMenuType": "TapToPlaySwipe", "uIObject": {"$ref": "menuB"}}],
        "feedbacks": [{"feedbackType": "PositiveFeedback1", "uIObject": {"$ref": "pop"}}],
        "progressBarType": "StagedBar",
        "stagedProgressBars": [{"progressBarType": "StagedBar", "uIObject": {"$ref": "bar"}, "liveZoneCount": 3}]})"),
                ::testing::IsEmpty());
}

TEST_F(ScreenContentCheckTest, EachProblemIsReportedAtItsPlace) {
    const std::string at = "ui.json:/scene/4/components/0";
    EXPECT_THAT(
        Check(R"({"$type": "HyperCasualUI", "mainMenuType": "TapToPlaySwipe", "tutorialType": "Joystick",
            "mainMenus": [{"uIObject": {"$ref": "menuA"}}, {"mainMenuType": "TapToPlayJoystick", "uIObject": {"$ref": "menuB"}}],
            "winPanels": [null],
            "coinCounters": [{"coinAmountText": null}],
            "feedbacks": [{"feedbackType": "PositiveFeedback1", "uIObject": {"$ref": "pop"}},
                          {"feedbackType": "PositiveFeedback1", "uIObject": {"$ref": "pop"}}],
            "stagedProgressBars": [{"progressBarType": "StagedBar", "uIObject": {"$ref": "bar"}}]})"),
        ::testing::UnorderedElementsAre(
            at + "/stagedProgressBars/0/liveZoneCount: a staged progress bar needs at least one live zone, found "
                 "liveZoneCount 0 (the bar would stay empty)",
            at + "/winPanels/0: an empty entry: every entry of winPanels is a win panel",
            at + "/coinCounters/0/uIObject: the coin counter has no scene object (uIObject) to show and hide",
            at + "/mainMenuType: mainMenuType is TapToPlaySwipe, but no main menu has that variant (the authored "
                 "ones: TapToPlayNormal, TapToPlayJoystick)",
            // The default setting too, once the type has elements.
            at + "/progressBarType: progressBarType is BarOnly, but no progress bar has that variant (the authored "
                 "ones: StagedBar)",
            at + "/tutorialType: tutorialType is Joystick, but there is no tutorial of any variant",
            at + "/feedbacks/1/feedbackType: a second feedback of type PositiveFeedback1 (the first is "
                 "feedbacks/0): only the first is shown"));
}

} // namespace
} // namespace Tallowmere::Testing
