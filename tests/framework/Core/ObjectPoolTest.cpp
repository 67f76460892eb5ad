// Lifetime pools reuse retired objects; rings recycle their oldest; neither hands out a destroyed object
// or one that is out.

#include "framework/Core/ObjectPooling/LifetimePool.h"
#include "framework/Core/ObjectPooling/NonLifetimePool.h"
#include "framework/Core/ObjectPooling/PoolableObject.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "tests/support/WorldFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;
using ::testing::ElementsAre;

namespace {

// Writes down its object's enable and disable handlers.
class EnableLog final : public Component {
public:
    std::vector<std::string>* events = nullptr;
    void OnEnable() override {
        if (events) events->push_back("enable " + Name());
    }
    void OnDisable() override {
        if (events) events->push_back("disable " + Name());
    }
    static void Reflect(TypeBuilder<EnableLog>&) {}
};

class ObjectPoolTest : public WorldFixture {
protected:
    ObjectPoolTest() {
        Tallowmere::RegisterFrameworkTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<EnableLog, Component>();
        // An inactive template with a pose of its own.
        templateObject = Create("Shot", nullptr, false);
        templateObject->transform()->SetPosition({1, 2, 3});
        templateObject->transform()->SetRotation(Quat::Euler(0, 90, 0));
        templateObject->transform()->SetLocalScale({2, 2, 2});
        poolable = templateObject->AddComponent<PoolableObject>();
        templateObject->AddComponent<EnableLog>();
        level = Create("Level")->transform();
        level->SetPosition({10, 0, 0});
    }
    // The logs write into `events`: the world goes first.
    ~ObjectPoolTest() override {
        host.reset();
        world.reset();
    }
    // The log of a handed-out object (a copy of the template keeps no pointer).
    GameObject* Logged(GameObject* object) {
        object->GetComponent<EnableLog>()->events = &events;
        return object;
    }

    GameObject* templateObject = nullptr;
    PoolableObject* poolable = nullptr;
    Transform* level = nullptr;
    std::vector<std::string> events;
};

TEST_F(ObjectPoolTest, ALifetimePoolMakesCopiesUntilOneIsRetiredAndThenReusesIt) {
    auto pool = LifetimePool::CreatePool(poolable);
    GameObject* a = pool->Instantiate({0, 0, 1}, level);
    GameObject* b = pool->Instantiate({0, 0, 2}, level);
    EXPECT_NE(a, b);
    EXPECT_NE(a, templateObject);
    EXPECT_TRUE(a->IsActiveInHierarchy());
    EXPECT_FALSE(templateObject->IsActiveSelf()) << "the template stays as it is";

    Logged(a);
    a->GetComponent<PoolableObject>()->DestroyWithPooling();
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_EQ(pool->RetiredCount(), 1);
    GameObject* again = pool->Instantiate({5, 6, 7}, Quat::Identity, {1, 1, 1}, nullptr);
    EXPECT_EQ(again, a) << "the retired object, not a new copy";
    EXPECT_TRUE(again->IsActiveInHierarchy());
    EXPECT_EQ(again->transform()->Parent(), nullptr);
    EXPECT_EQ(again->transform()->Position(), Vector3(5, 6, 7));
    EXPECT_THAT(events, ElementsAre("disable Shot", "enable Shot"));

    GameObject* fresh = pool->Instantiate(level);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
}

TEST_F(ObjectPoolTest, ObjectsAreRetiredInOrderAndHandedOutOldestFirst) {
    auto pool = LifetimePool::CreatePool(poolable);
    std::vector<GameObject*> shots;
    for (int i = 0; i < 3; ++i)
        shots.push_back(pool->Instantiate(level));
    shots[2]->GetComponent<PoolableObject>()->DestroyWithPooling();
    shots[0]->GetComponent<PoolableObject>()->DestroyWithPooling();
    EXPECT_EQ(pool->Instantiate(level), shots[2]);
    EXPECT_EQ(pool->Instantiate(level), shots[0]);
}

TEST_F(ObjectPoolTest, ShorterFormsTakeWhatTheyLeaveOutFromTheTemplate) {
    auto pool = NonLifetimePool::CreatePool(templateObject, 5);
    struct Case {
        const char* form;
        GameObject* object;
        Vector3 position;
        Vector3 eulerY90; // rotation expected: the template's (0, 90, 0) unless given
        Vector3 scale;
    };
    Quaternion turned = Quat::Euler(0, 0, 45);
    const Case cases[] = {
        {"parent", pool->Instantiate(level), {1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
        {"position", pool->Instantiate({4, 4, 4}, level), {4, 4, 4}, {0, 90, 0}, {2, 2, 2}},
        {"position and rotation",
         pool->Instantiate({4, 4, 4}, turned, level),
         {4, 4, 4},
         {0, 0, 45},
         {2, 2, 2}},
        {"position and scale",
         pool->Instantiate({4, 4, 4}, Vector3(3, 3, 3), level),
         {4, 4, 4},
         {0, 90, 0},
         {3, 3, 3}},
    };
    for (const Case& c : cases) {
        Transform* t = c.object->transform();
        EXPECT_EQ(t->Parent(), level) << c.form;
        EXPECT_NEAR(glm::distance(t->Position(), c.position), 0.0f, 1e-4f) << c.form << ": world position";
        EXPECT_LT(Quat::Angle(t->Rotation(), Quat::Euler(c.eulerY90)), 0.01f) << c.form << ": world rotation";
        EXPECT_EQ(t->LocalScale(), c.scale) << c.form << ": local scale";
    }
}

TEST_F(ObjectPoolTest, ARingOfTwoAskedThreeTimesRecyclesItsOldest) {
    auto pool = NonLifetimePool::CreatePool(templateObject, 2);
    GameObject* a = pool->Instantiate({0, 0, 1}, level);
    GameObject* b = pool->Instantiate({0, 0, 2}, level);
    Logged(a);
    GameObject* third = pool->Instantiate({0, 0, 3}, level);
    EXPECT_NE(a, b);
    EXPECT_EQ(third, a) << "the oldest, though still in use";
    EXPECT_EQ(third->transform()->Position(), Vector3(0, 0, 3));
    EXPECT_THAT(events, ElementsAre("disable Shot", "enable Shot"));
    EXPECT_EQ(pool->Instantiate(level), b);
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ObjectPoolTest, APoolableObjectWithoutAPoolIsDestroyed) {
    GameObject* loose = Create("Loose");
    Ref<GameObject> looseRef(loose);
    auto* p = loose->AddComponent<PoolableObject>();
    p->DestroyWithPooling();
    EXPECT_FALSE(loose->IsActiveSelf());
    Step();
    EXPECT_FALSE(looseRef) << "destroyed at the end of the frame";

    // An object that outlives its pool is destroyed too.
    GameObject* orphan = nullptr;
    {
        auto pool = LifetimePool::CreatePool(poolable);
        orphan = pool->Instantiate(level);
    }
    Ref<GameObject> orphanRef(orphan);
    orphan->GetComponent<PoolableObject>()->DestroyWithPooling();
    Step();
    EXPECT_FALSE(orphanRef);
}

// The pools used to hand out objects destroyed behind their back, and an object retired twice twice.
TEST_F(ObjectPoolTest, ALifetimePoolSkipsDestroyedObjectsAndNeverHandsOutOneThatIsOut) {
    auto pool = LifetimePool::CreatePool(poolable);
    GameObject* a = pool->Instantiate(level);
    GameObject* b = pool->Instantiate(level);
    a->GetComponent<PoolableObject>()->DestroyWithPooling();
    b->GetComponent<PoolableObject>()->DestroyWithPooling();
    b->GetComponent<PoolableObject>()->DestroyWithPooling(); // twice: still one entry
    EXPECT_EQ(pool->RetiredCount(), 2);
    Ref<GameObject> aRef(a);
    Object::Destroy(a); // with its level, say; it reads as present until the frame ends
    GameObject* first = pool->Instantiate(level);
    EXPECT_EQ(first, b) << "the destroyed one is skipped";
    GameObject* second = pool->Instantiate(level);
    EXPECT_NE(second, b) << "b is out: never handed out again while it is";
    EXPECT_NE(second, a);
    Step();
    EXPECT_FALSE(aRef);
}

TEST_F(ObjectPoolTest, ARingReplacesCopiesDestroyedBehindItsBack) {
    auto pool = NonLifetimePool::CreatePool(templateObject, 2);
    GameObject* a = pool->Instantiate(level);
    GameObject* b = pool->Instantiate(level);
    Object::Destroy(a);
    Step();
    GameObject* c = pool->Instantiate(level);
    EXPECT_NE(c, b);
    EXPECT_EQ(pool->Instantiate(level), b) << "then the oldest live one";
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ObjectPoolTest, BadArgumentsAreRefused) {
    EXPECT_THROW(NonLifetimePool::CreatePool(templateObject, 0), std::invalid_argument);
    EXPECT_THROW(NonLifetimePool::CreatePool(templateObject, -3), std::invalid_argument);
    EXPECT_THROW(NonLifetimePool::CreatePool(static_cast<GameObject*>(nullptr), 4), std::invalid_argument);
    EXPECT_THROW(LifetimePool::CreatePool(static_cast<PoolableObject*>(nullptr)), std::invalid_argument);
    // A template without a PoolableObject.
    EXPECT_THROW(LifetimePool::CreatePool(TemplateRef<PoolableObject>(Create("Plain"))),
                 std::invalid_argument);

    auto pool = LifetimePool::CreatePool(poolable);
    Object::DestroyImmediate(templateObject);
    EXPECT_THROW(pool->Instantiate(level), std::invalid_argument) << "the template is gone";
}

TEST_F(ObjectPoolTest, PoolsFromTemplateReferences) {
    auto lifetime = LifetimePool::CreatePool(TemplateRef<PoolableObject>(templateObject));
    auto ring = NonLifetimePool::CreatePool(TemplateSource(templateObject), 3);
    EXPECT_NE(lifetime->Instantiate(level)->GetComponent<PoolableObject>(), nullptr);
    EXPECT_EQ(ring->Instantiate(level)->Name(), "Shot");
}

} // namespace
