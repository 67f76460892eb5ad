#include "UITestFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UISystem.h"

#include <gmock/gmock.h>

using namespace Tallowmere::Engine;
using ::testing::ElementsAre;

namespace Tallowmere::Testing {
namespace {

std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits)
        names.push_back(hit.gameObject->Name());
    return names;
}

class RaycastTest : public UIFixture {
protected:
    std::vector<std::string> HitsAt(Vector2 p) {
        std::vector<RaycastResult> hits;
        events->RaycastAll(p, hits);
        return Names(hits);
    }
};

// Everything overlaps the screen centre:
//   Canvas
//     Background                    image
//     Blocking    (group, blocks)   image
//       A                           image
//     PassThrough (group, no rays)  image
//       B                           image
//       Island    (group, ignores parents, blocks)
//         C                         image
//       Deaf                        image, not a ray target
TEST_F(RaycastTest, TopmostFirstSkippingWhatNonBlockingGroupsCover) {
    Canvas* canvas = MakeCanvas();
    Transform* root = canvas->transform();
    Box("Background", root, Vector2(0), Vector2(1080, 1920));
    UIImage* blocking = Box("Blocking", root, Vector2(0), Vector2(600, 600));
    blocking->gameObject()->AddComponent<CanvasGroup>();
    Box("A", blocking->transform(), Vector2(0), Vector2(200, 200));
    UIImage* pass = Box("PassThrough", root, Vector2(0), Vector2(600, 600));
    pass->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Box("B", pass->transform(), Vector2(0), Vector2(200, 200));
    RectTransform* island = UIFactory::CreateElement("Island", pass->transform(), Vector2(200, 200));
    auto* islandGroup = island->gameObject()->AddComponent<CanvasGroup>();
    islandGroup->ignoreParentGroups = true;
    Box("C", island->transform(), Vector2(0), Vector2(100, 100));
    Box("Deaf", pass->transform(), Vector2(0), Vector2(100, 100))->raycastTarget = false;
    Step();

    const Vector2 centre(270, 480);
    EXPECT_THAT(HitsAt(centre), ElementsAre("C", "A", "Blocking", "Background"));
    // Off the small boxes only the large ones remain.
    EXPECT_THAT(HitsAt(Vector2(270 + 120, 480)), ElementsAre("Blocking", "Background"));
    EXPECT_THAT(HitsAt(Vector2(5, 5)), ElementsAre("Background"));

    // Letting rays through the blocking group uncovers nothing new but hides its subtree.
    blocking->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_THAT(HitsAt(centre), ElementsAre("C", "Background"));
    // A disabled group no longer counts: B is hit again.
    pass->GetComponent<CanvasGroup>()->SetEnabled(false);
    EXPECT_THAT(HitsAt(centre), ElementsAre("C", "B", "PassThrough", "Background"));
    // Inactive elements are never hit.
    island->gameObject()->SetActive(false);
    EXPECT_THAT(HitsAt(centre), ElementsAre("B", "PassThrough", "Background"));
}

TEST_F(RaycastTest, CanvasesOrderBySortOrderAndEachCasterSeesItsOwnCanvas) {
    Canvas* low = MakeCanvas();
    low->gameObject()->SetName("Low");
    Canvas* high = UIFactory::CreateCanvas("High", 5);
    Canvas* silent = UIFactory::CreateCanvas("Silent", 10);
    Object::DestroyImmediate(silent->GetComponent<GraphicRaycaster>());
    Box("LowImage", low->transform(), Vector2(0), Vector2(300, 300));
    Box("HighImage", high->transform(), Vector2(0), Vector2(300, 300));
    Box("SilentImage", silent->transform(), Vector2(0), Vector2(300, 300));
    // A nested canvas without a caster of its own belongs to the outer caster.
    GameObject* nested =
        UIFactory::CreateElement("Nested", low->transform(), Vector2(300, 300))->gameObject();
    nested->AddComponent<Canvas>();
    Box("NestedImage", nested->transform(), Vector2(0), Vector2(300, 300));
    Step();

    const Vector2 centre(270, 480);
    // The canvas without a ray caster takes no part in pointer events although it draws on top.
    EXPECT_THAT(HitsAt(centre), ElementsAre("HighImage", "NestedImage", "LowImage"));

    std::vector<RaycastResult> hits;
    low->GetComponent<GraphicRaycaster>()->Raycast(centre, hits);
    EXPECT_THAT(Names(hits), ElementsAre("NestedImage", "LowImage"));

    // Raising the low canvas above the other reorders the hits at once.
    low->sortOrder = 7;
    EXPECT_THAT(HitsAt(centre), ElementsAre("NestedImage", "LowImage", "HighImage"));
}

TEST_F(RaycastTest, HitsFollowScaleAndRotationOfTheElement) {
    Canvas* canvas = MakeCanvas();
    UIImage* bar = Box("Bar", canvas->transform(), Vector2(0), Vector2(400, 40));
    Step();
    EXPECT_THAT(HitsAt(Vector2(270 + 90, 480)), ElementsAre("Bar"));
    EXPECT_THAT(HitsAt(Vector2(270, 480 + 90)), ElementsAre());

    // Standing upright, the bar covers the vertical line instead.
    bar->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    EXPECT_THAT(HitsAt(Vector2(270 + 90, 480)), ElementsAre());
    EXPECT_THAT(HitsAt(Vector2(270, 480 + 90)), ElementsAre("Bar"));

    // Scaled down to a quarter, its end is out of reach.
    bar->transform()->SetLocalScale(Vector3(0.25f));
    EXPECT_THAT(HitsAt(Vector2(270, 480 + 90)), ElementsAre());
    EXPECT_THAT(HitsAt(Vector2(270, 480 + 20)), ElementsAre("Bar"));
}

} // namespace
} // namespace Tallowmere::Testing
