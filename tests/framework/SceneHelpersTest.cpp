/*
 * Exercises helpers for transforms, lists and delayed scene changes. The transform and list
 * helpers answer at once and are checked on small inputs whose results can be worked out by hand,
 * including ties, nulls, empty lists and bad indices. The delayed ones only schedule work, so
 * those tests step the world to just before and just after the due time. Weak references tell
 * whether an object still exists, since a raw pointer may not be used after destruction. Tests
 * that draw random values seed the shared generator first wherever the result has to repeat.
 */
#include "framework/Core/Helpers/AxisComparer.h"
#include "framework/Core/Helpers/HelperFunctions.h"
#include "framework/Core/Helpers/TransformExtensions.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "tests/support/WorldFixture.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;

namespace {

using SceneHelpersTest = WorldFixture;

// Returns the transform so that an object can be created, placed and kept in one expression.
Transform* At(GameObject* object, Vector3 position) {
    object->transform()->SetPosition(position);
    return object->transform();
}

TEST_F(SceneHelpersTest, FindClosestTransformKeepsTheFirstTieAndSkipsAbsentOnes) {
    Transform* far = At(Create("Far"), {10, 0, 0});
    Transform* left = At(Create("Left"), {-1, 0, 0});
    Transform* right = At(Create("Right"), {1, 0, 0});
    // Left and right are both at distance 1 from the origin, so the earlier one must win. The null
    // takes up slot 1 and is skipped but still counted, which puts left at index 2.
    std::vector<Transform*> transforms = {far, nullptr, left, right};
    // A value no search would produce, so the check below proves that the helper wrote it.
    int index = -5;
    EXPECT_EQ(TransformExtensions::FindClosest(Vector3(0), transforms, index), left);
    EXPECT_EQ(index, 2);

    std::vector<Ref<Transform>> none;
    EXPECT_EQ(TransformExtensions::FindClosest(Vector3(0), none, index), nullptr);
    // The index is overwritten (it was 2) even though nothing was found, so 0 alone does not mean
    // success; a caller has to check the returned pointer.
    EXPECT_EQ(index, 0) << "index 0 until a candidate is found";
}

TEST_F(SceneHelpersTest, ChildrenParentAndScale) {
    GameObject* parent = Create("Parent");
    Transform* a = Create("A", parent->transform())->transform();
    Transform* b = Create("B", parent->transform())->transform();
    // Children come back in the order in which they were attached.
    EXPECT_EQ(TransformExtensions::GetAllChildren(parent->transform()), (std::vector<Transform*>{a, b}));
    EXPECT_TRUE(TransformExtensions::HasParent(a));

    TransformExtensions::AssertHasParent(a);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    // A missing parent is logged as an error that names the object; the call still returns
    // normally.
    TransformExtensions::AssertHasParent(parent->transform());
    EXPECT_EQ(log.Count(LogLevel::Error, "Parent does not have parent!"), 1);

    TransformExtensions::SetScaleUniform(a, 2.5f);
    EXPECT_EQ(a->LocalScale(), Vector3(2.5f));
}

TEST_F(SceneHelpersTest, TransformComparersOrderByWorldCoordinateWithAbsentOnesAtTheEnds) {
    Transform* high = At(Create("High"), {0, 5, 0});
    Transform* low = At(Create("Low"), {0, -5, 0});
    TransformYComparer byY;
    EXPECT_EQ(byY.Compare(high, high), 0);
    // An absent transform ranks below every present one and equal to another absent one. std::sort
    // needs such a consistent order, or its behaviour is undefined.
    EXPECT_EQ(byY.Compare(nullptr, low), -1);
    EXPECT_EQ(byY.Compare(low, nullptr), 1);
    EXPECT_EQ(byY.Compare(nullptr, nullptr), 0);
    EXPECT_EQ(byY.Compare(low, high), -1);

    std::vector<Transform*> sorted = {high, nullptr, low};
    // The comparer also serves as the less-than predicate, so nulls gather at the front and the
    // rest rise by y: null, -5, 5.
    std::sort(sorted.begin(), sorted.end(), byY);
    EXPECT_EQ(sorted, (std::vector<Transform*>{nullptr, low, high}));
    EXPECT_EQ(ComponentXComparer().Compare(high, low), 0) << "same x";
}

TEST_F(SceneHelpersTest, RemoveAtLogsAndKeepsTheArrayForABadIndex) {
    const std::vector<int> array = {1, 2, 3};
    EXPECT_EQ(HelperFunctions::RemoveAt(array, 5), array);
    EXPECT_EQ(log.Count(LogLevel::Error, "Index exceeds array length. Array is not modified"), 1);
    // The index equal to the length is already out of range: three elements allow 0 to 2.
    EXPECT_EQ(HelperFunctions::RemoveAt(array, 3), array);
    EXPECT_EQ(HelperFunctions::RemoveAt(array, -1), array);
    EXPECT_EQ(log.Count(LogLevel::Error, "Index is less than zero. Array is not modified"), 1);
    EXPECT_EQ(HelperFunctions::RemoveAt(array, 1), (std::vector<int>{1, 3}));
}

TEST_F(SceneHelpersTest, FastRemovalMovesTheLastElementIn) {
    std::vector<int> list = {1, 2, 3, 4};
    // The last element (4) fills the gap at index 1 and the list shrinks by one. Nothing is
    // shifted, but the order is lost, so this suits only lists whose order does not matter.
    HelperFunctions::RemoveAtFast(list, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 4, 3}));
    // Index 2 is now the last element, which is simply dropped.
    HelperFunctions::RemoveAtFast(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 4}));
    // Unlike RemoveAt, which logs and returns the array as it was, a bad index throws here.
    EXPECT_THROW(HelperFunctions::RemoveAtFast(list, 2), std::out_of_range);

    // The argument is the item, not an index: the 1 at index 0 goes and 4 takes its place. Read as
    // an index it would have left 1 instead.
    HelperFunctions::RemoveEfficient(list, 1);
    EXPECT_EQ(list, (std::vector<int>{4}));
    HelperFunctions::RemoveEfficient(list, 7);
    EXPECT_EQ(list, (std::vector<int>{4})) << "an item not in the list changes nothing";
    std::vector<int> empty;
    HelperFunctions::RemoveEfficient(empty, 7);
    EXPECT_TRUE(empty.empty());
}

TEST_F(SceneHelpersTest, ShuffleAndRandomElementUseTheGameGenerator) {
    std::vector<int> values = {0, 1, 2, 3, 4, 5, 6, 7};
    Random::InitState(99);
    HelperFunctions::Shuffle(values);
    std::vector<int> again = {0, 1, 2, 3, 4, 5, 6, 7};
    Random::InitState(99);
    HelperFunctions::Shuffle(again);
    EXPECT_EQ(values, again) << "repeatable with the same seed";
    // Sorting a copy shows that the shuffle only reorders: no value is lost or doubled.
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    std::vector<int> single = {42};
    HelperFunctions::Shuffle(single);
    EXPECT_EQ(HelperFunctions::GetRandomElement(single), 42);
    std::vector<int> none;
    EXPECT_THROW(HelperFunctions::GetRandomElement(none), std::out_of_range);
}

TEST_F(SceneHelpersTest, NestedListsCountAndFlattenInOrder) {
    const std::vector<std::vector<int>> lists = {{1, 2}, {}, {3}};
    EXPECT_EQ(HelperFunctions::GetTotalCountOfNestedList(lists), 3);
    EXPECT_EQ(HelperFunctions::Flatten(lists), (std::vector<int>{1, 2, 3}));
}

TEST_F(SceneHelpersTest, DestroyAfterSecondsCountsRealTimeAlsoWhenTimeIsFrozen) {
    GameObject* object = Create("Temporary");
    Ref<GameObject> ref(object);
    Time::SetTimeScale(0.0f);
    // Time scale 0 stops game time, so only a delay measured in real time can run out: still
    // waiting at 0.4 s, gone by 0.6 s.
    HelperFunctions::DestroyAfterSeconds(object, 0.5f);
    StepSeconds(0.4);
    EXPECT_TRUE(ref);
    StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(SceneHelpersTest, DestroyAfterSecondsDoesNothingOnceTheAppQuits) {
    GameObject* object = Create("Temporary");
    Ref<GameObject> ref(object);
    HelperFunctions::DestroyAfterSeconds(object, 0.1f);
    // The quit comes after the destruction was scheduled, so it has to be checked when the delay
    // ends; twice the delay passes and the object is still there.
    Application::Quit();
    StepSeconds(0.2);
    EXPECT_TRUE(ref);
}

TEST_F(SceneHelpersTest, SetParentAfterSecondsAttachesOrDestroysTheOrphan) {
    GameObject* parent = Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* child = Create("Child");
    int callbacks = 0;
    HelperFunctions::SetParentAfterSeconds(child->transform(), parent->transform(), {0, 1, 0}, 0.2f,
                                           [&] { ++callbacks; });
    StepSeconds(0.1);
    EXPECT_EQ(child->transform()->Parent(), nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(child->transform()->Parent(), parent->transform());
    // The given position is local to the parent: at (10,0,0) the child ends up at (10,1,0) in the
    // world.
    EXPECT_EQ(child->transform()->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(callbacks, 1);

    GameObject* lostParent = Create("LostParent");
    GameObject* orphan = Create("Orphan");
    Ref<GameObject> orphanRef(orphan);
    HelperFunctions::SetParentAfterSeconds(orphan->transform(), lostParent->transform(), {0, 0, 0}, 0.2f,
                                           [&] { ++callbacks; });
    // The parent goes while the attachment is still pending. When the delay ends, the orphan is
    // destroyed and the callback does not run, so the counter keeps its 1 from the first half.
    Object::Destroy(lostParent);
    StepSeconds(0.3);
    EXPECT_FALSE(orphanRef) << "a child whose parent is gone is destroyed";
    EXPECT_EQ(callbacks, 1);
}

} // namespace
