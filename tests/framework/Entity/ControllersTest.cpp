// The enemy's movement behaviours and timed attack, the keyboard player's movement, and the companions
// that react to health (health bar, regeneration, loot), each on a small scene of its own.

#include "tests/framework/Entity/EntityFixture.h"

#include "framework/Core/Effects/Popup.h"
#include "framework/Entity/Controllers/DamageNumbersPopupEffect.h"
#include "framework/Entity/Controllers/EnemyController.h"
#include "framework/Entity/Controllers/EntityHealthDisplay.h"
#include "framework/Entity/Controllers/EntityHealthRegenerator.h"
#include "framework/Entity/Controllers/LootDropper.h"
#include "framework/Entity/Controllers/PlayerAnimation.h"
#include "framework/Entity/Controllers/PlayerControllerOstrand.h"
#include "framework/Entity/Controllers/PlayerGlobalVariables.h"
#include "framework/Entity/Controllers/PlayerInputsOstrand.h"
#include "framework/Entity/Controllers/PositionCheckForWalk.h"
#include "framework/FrameworkRegistration.h"
#include "framework/SkillSystem/Effects/GenerateParticleOnHit.h"

#include "engine/content/TemplateStore.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/VectorMath.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using Engine::Vector2;
using Engine::Vector3;

class ControllersTest : public EntityFixture {
protected:
    ControllersTest() { PlayerGlobalVariables::PlayerWorldPos = Vector3(0.0f); }

    // A player standing at `at`, known to enemies through PlayerGlobalVariables.
    Entity* SpawnPlayer(Vector2 at) {
        Entity* player = Spawn("Player", FactionEnum::Ally, at);
        player->gameObject()->AddComponent<PlayerGlobalVariables>();
        return player;
    }
    // An enemy whose controller is set up before it comes to life.
    EnemyController* SpawnEnemy(Vector2 at, EnemyMovementBehaviour behaviour) {
        Entity* enemy = Spawn("Enemy", FactionEnum::Enemy, at);
        auto* controller = enemy->gameObject()->AddComponent<EnemyController>();
        controller->_movementBehaviour = behaviour;
        return controller;
    }
    static float X(const Engine::Component* c) { return c->transform()->Position().x; }
};

TEST_F(ControllersTest, EachMovementBehaviourMovesRelativeToThePlayer) {
    // The player stands at the origin; the enemy starts 8 units to its right, out of attack reach.
    struct Case {
        EnemyMovementBehaviour behaviour;
        float aggroMin, aggroMax;
        float expectedDx; // after 1 s at speed 2: -2 towards the player, +2 away, 0 standing
    };
    const Case cases[] = {
        {EnemyMovementBehaviour::Chase, 10, 10, -2.0f},
        {EnemyMovementBehaviour::ChaseUntilCloseEnough, 10, 6, -2.0f}, // 8 > 6: still chasing
        {EnemyMovementBehaviour::ChaseUntilCloseEnough, 10, 10, 0.0f}, // 8 < 10: close enough
        {EnemyMovementBehaviour::StayStill, 10, 10, 0.0f},
        {EnemyMovementBehaviour::RunAwayUntilDistance, 12, 12, 2.0f}, // 8 < 12: backs off
        {EnemyMovementBehaviour::RunAwayUntilDistance, 6, 6, 0.0f},   // far enough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        SpawnPlayer({0, 0});
        EnemyController* enemy = SpawnEnemy({8, 0}, c.behaviour);
        enemy->_aggroDistance = {c.aggroMin, c.aggroMax};
        Step();
        const float start = X(enemy);
        StepSeconds(1.0);
        EXPECT_NEAR(X(enemy) - start, c.expectedDx, 0.05f);
        EXPECT_FALSE(enemy->IsAttacking());
        Engine::Object::DestroyImmediate(enemy->gameObject());
        Engine::Object::DestroyImmediate(Engine::GameObject::Find("Player"));
        Step();
    }
}

TEST_F(ControllersTest, SeekStandsUntilThePlayerIsWithinTheDetectDistanceThenChasesFromTheNextFrame) {
    Entity* player = SpawnPlayer({0, 0});
    EnemyController* enemy = SpawnEnemy({70, 0}, EnemyMovementBehaviour::Seek);
    Step(10);
    EXPECT_FLOAT_EQ(X(enemy), 70.0f);
    EXPECT_EQ(enemy->_movementBehaviour, EnemyMovementBehaviour::Seek);
    player->transform()->SetPosition({11, 0, 0}); // 59 away
    Step();
    EXPECT_EQ(enemy->_movementBehaviour, EnemyMovementBehaviour::Chase);
    EXPECT_FLOAT_EQ(X(enemy), 70.0f) << "the switch moves nothing in its own frame";
    Step();
    EXPECT_LT(X(enemy), 70.0f);
}

TEST_F(ControllersTest, TheAttackStartsStrictlyInsideItsDistanceHoldsStillAndEndsInChase) {
    Entity* player = SpawnPlayer({0, 0});
    EnemyController* atFive = SpawnEnemy({5.0f, 0}, EnemyMovementBehaviour::StayStill);
    EnemyController* inside = SpawnEnemy({0, 4.9f}, EnemyMovementBehaviour::RunAwayUntilDistance);
    inside->_aggroDistance = {1, 1}; // would stand anyway: the attack is what moves it afterwards
    Step();
    EXPECT_FALSE(atFive->IsAttacking());
    EXPECT_TRUE(inside->IsAttacking());
    EXPECT_EQ(inside->_movementBehaviour, EnemyMovementBehaviour::StayStill);
    const Vector3 during = inside->transform()->Position();
    player->transform()->SetPosition({0, -100, 0}); // gone far off: no second attack afterwards
    StepSeconds(0.9);                               // 0.5 before, 0.2 at, 0.3 after: still in the sequence
    EXPECT_TRUE(inside->IsAttacking());
    EXPECT_EQ(inside->transform()->Position(), during);
    StepSeconds(0.2);
    EXPECT_FALSE(inside->IsAttacking());
    EXPECT_EQ(inside->_movementBehaviour, EnemyMovementBehaviour::Chase)
        << "an attack always ends in a chase";
}

TEST_F(ControllersTest, AMovementBehaviourOutsideTheEnumerationIsAnError) {
    SpawnPlayer({0, 0});
    EnemyController* enemy = SpawnEnemy({8, 0}, static_cast<EnemyMovementBehaviour>(9));
    Step();
    EXPECT_THROW(enemy->Update(), std::out_of_range);
}

TEST_F(ControllersTest, TheKeysMoveThePlayerNormalisedAndCancellingKeysChangeNothing) {
    Entity* player = Spawn("Player", FactionEnum::Ally, {0, 0}, 100.0f);
    Engine::GameObject* g = player->gameObject();
    g->SetActive(false);
    g->AddComponent<PlayerAnimation>();
    g->AddComponent<PlayerControllerOstrand>();
    g->AddComponent<PlayerInputsOstrand>();
    g->SetActive(true);
    Step();
    Engine::Input& input = world->GetInput();
    input.PushKeyDown(Engine::Key::W);
    input.PushKeyDown(Engine::Key::D);
    StepSeconds(1.0);
    const Vector3 p = player->transform()->Position();
    EXPECT_NEAR(p.x, 2.0f / std::sqrt(2.0f), 0.05f);
    EXPECT_NEAR(p.y, 2.0f / std::sqrt(2.0f), 0.05f);
    auto* animation = g->GetComponent<PlayerAnimation>();
    EXPECT_NEAR(animation->MoveVec().x, 1.0f / std::sqrt(2.0f), 1e-5f);

    input.PushKeyUp(Engine::Key::D);
    input.PushKeyDown(Engine::Key::S);
    Step();
    const Vector3 still = player->transform()->Position();
    StepSeconds(0.5);
    EXPECT_EQ(player->transform()->Position(), still) << "W and S cancel out";
    EXPECT_NEAR(animation->MoveVec().x, 1.0f / std::sqrt(2.0f), 1e-5f)
        << "the feet keep their last direction";
}

TEST_F(ControllersTest, TheHealthBarShowsTheHealthOfEachHit) {
    Entity* knight = Spawn("Knight", FactionEnum::Ally);
    Engine::GameObject* ui = Create("Bar", nullptr, false);
    auto* fill = ui->AddComponent<Engine::UIImage>();
    auto* text = ui->AddComponent<Engine::UIText>();
    auto* bar = ui->AddComponent<EntityHealthDisplay>();
    bar->_healthFillImage = fill;
    bar->_healthText = text;
    bar->_targetEntityHittableInitial = knight->EntityHittable;
    ui->SetActive(true);
    Step();
    EXPECT_EQ(text->text, "") << "nothing is shown before a hit changes health";
    HitProperties hit;
    hit.CCType = HitCCTypes::Damage;
    hit.Damage = 25;
    knight->EntityHittable->OnHit(hit, nullptr);
    EXPECT_EQ(text->text, "75 / 100");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);

    // Bound to another entity, the first one's hits no longer show.
    Entity* other = Spawn("Other", FactionEnum::Ally, {0, 0}, 40.0f);
    bar->SetTargetEntityHittable(other->EntityHittable.Get());
    knight->EntityHittable->OnHit(hit, nullptr);
    EXPECT_EQ(text->text, "75 / 100");
    other->EntityHittable->OnHit(hit, nullptr);
    EXPECT_EQ(text->text, "15 / 40");
}

TEST_F(ControllersTest, RegenerationHealsEachPeriodAndCarriesTheRest) {
    Entity* knight = Spawn("Knight", FactionEnum::Ally);
    knight->EntityData.SetHealth(50);
    Engine::GameObject* g = knight->gameObject();
    auto* regen = g->AddComponent<EntityHealthRegenerator>();
    regen->_healthRegenerationDuration.BaseValue = 2.0f;
    regen->_healthRegenerationMagnitude.BaseValue = 5.0f;
    regen->_healProp.CCType = HitCCTypes::Heal;
    int heals = 0;
    knight->EntityHittable->OnHealTaken.Add([&](HitProperties&, HittableEventArgs*) { ++heals; });
    Step(); // the first frame starts the timer at 0
    StepSeconds(4.5 - 0.02 + 1e-4);
    EXPECT_EQ(heals, 2);
    EXPECT_FLOAT_EQ(knight->EntityData.Health(), 60.0f);
    EXPECT_NEAR(regen->RegenTimer(), 0.5f, 0.021f);

    // A period of zero heals nothing instead of looping without end.
    regen->_healthRegenerationDuration.BaseValue = 0.0f;
    StepSeconds(1.0);
    EXPECT_EQ(heals, 2);
}

TEST_F(ControllersTest, LootDropsTheWholeListAtEachDeathWithinTheRadii) {
    Engine::GameObject* coin = Create("Coin");
    coin->SetTag("Loot");
    Entity* goblin = Spawn("Goblin", FactionEnum::Enemy, {3, 4}, 10.0f);
    Engine::GameObject* g = goblin->gameObject();
    g->SetActive(false);
    auto* loot = g->AddComponent<LootDropper>();
    loot->LootToDrop = {Engine::TemplateRef<Engine::GameObject>(coin),
                        Engine::TemplateRef<Engine::GameObject>(coin)};
    g->SetActive(true);
    Step();
    HitProperties hit;
    hit.CCType = HitCCTypes::Damage;
    hit.Damage = 15;
    goblin->EntityHittable->OnHit(hit, nullptr);
    goblin->EntityHittable->OnHit(hit, nullptr); // still below zero: no second death
    std::vector<Engine::GameObject*> drops;
    for (Engine::GameObject* o : Engine::GameObject::FindAllWithTag("Loot"))
        if (o != coin) drops.push_back(o);
    ASSERT_EQ(drops.size(), 2u);
    for (Engine::GameObject* drop : drops) {
        const float d = Engine::Vec::Distance(drop->transform()->Position(), Vector3(3, 4, 0));
        EXPECT_GE(d, 2.5f - 1e-4f);
        EXPECT_LE(d, 4.0f + 1e-4f);
    }
}

TEST_F(ControllersTest, EachDamageShowsItsNumberAndItsBurstAlongTheHit) {
    // Copies of templates copy their registered components.
    Engine::RegisterRenderTypes(Engine::TypeRegistry::Global());
    RegisterFrameworkTypes(Engine::TypeRegistry::Global());
    Entity* knight = Spawn("Knight", FactionEnum::Ally, {2, 3});
    Engine::GameObject* g = knight->gameObject();
    // The popup and the burst, as templates: a popup with its label, a bare object.
    Engine::GameObject* popup = Create("Number", nullptr, false);
    Engine::GameObject* label = Create("Label", popup->transform());
    popup->AddComponent<Core::Popup>()->Label = label->AddComponent<Engine::TextRenderer>();
    Engine::GameObject* burst = Create("Burst", nullptr, false);
    burst->SetTag("Burst");
    auto* numbers = g->AddComponent<DamageNumbersPopupEffect>();
    numbers->_hittable = knight->EntityHittable;
    numbers->_popupTemplate = Engine::TemplateRef<Core::Popup>(popup);
    auto* particles = g->AddComponent<GenerateParticleOnHit>();
    particles->_entityHittable = knight->EntityHittable;
    particles->_fxObject = Engine::TemplateRef<Engine::GameObject>(burst);
    particles->_rotationOffset = 10;
    Step();

    HitProperties hit;
    hit.CCType = HitCCTypes::Damage;
    hit.Damage = 12;
    hit.Direction = {0, 1, 0};
    knight->EntityHittable->OnHit(hit, nullptr);
    std::vector<std::string> texts;
    for (Engine::GameObject* root : world->Roots())
        if (auto* shown = root->GetComponent<Core::Popup>(); shown && root != popup)
            texts.push_back(shown->Label->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"12"}));
    // The burst sticks to the knight, turned along the hit (90 degrees) plus the offset.
    std::vector<Engine::Transform*> bursts;
    for (Engine::Transform* child : g->transform()->Children())
        if (child->gameObject()->CompareTag("Burst")) bursts.push_back(child);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0]->EulerAngles().z, 100.0f, 1e-3f);
    EXPECT_EQ(bursts[0]->Position(), Vector3(2, 3, 0));
}

TEST_F(ControllersTest, APositionIsWalkableUnlessAWallIsWithinTheCheckDistance) {
    Engine::GameObject* wall = Create("Wall");
    wall->transform()->SetPosition({1, 0, 0});
    wall->AddComponent<Engine::BoxCollider2D>()->SetSize({0.2f, 4});
    Engine::GameObject* walker = Create("Walker", nullptr, false);
    auto* check = walker->AddComponent<PositionCheckForWalk>();
    check->_groundMask = Engine::LayerMask::Everything();
    check->_collisionDistance = 1.0f;
    walker->SetActive(true);
    Step(2);
    EXPECT_TRUE(check->MovementPermission());
    EXPECT_FALSE(check->CanWalkOntoPosition({1, 0})) << "the wall is 0.9 away towards +x";
    EXPECT_TRUE(check->CanWalkOntoPosition({-1, 0}));
    EXPECT_TRUE(check->CanWalkOntoPosition({0, 1}));
}

TEST_F(ControllersTest, ControllersAimAtTheClosestLivingEntityAndGiveUpAKilledOne) {
    Entity* player = Spawn("Player", FactionEnum::Ally, {0, 0});
    Engine::GameObject* g = player->gameObject();
    g->SetActive(false);
    auto* controller = g->AddComponent<PlayerControllerOstrand>();
    g->SetActive(true);
    Entity* corpse = Spawn("Corpse", FactionEnum::Enemy, {1, 0});
    corpse->EntityData.SetHealth(-1); // killed, still registered while its object plays out
    Entity* goblin = Spawn("Goblin", FactionEnum::Enemy, {3, 0});
    EnemyController* enemy = SpawnEnemy({0, 6}, EnemyMovementBehaviour::StayStill);
    Entity* fallen = Spawn("Fallen", FactionEnum::Ally, {0, 5});
    fallen->EntityData.SetHealth(-1);
    Step();
    EXPECT_EQ(NameOf(player->MainTarget.Get()), "Goblin");
    EXPECT_EQ(NameOf(enemy->Entity->MainTarget.Get()), "Player");

    goblin->EntityData.SetHealth(-1);
    Step();
    EXPECT_EQ(NameOf(player->MainTarget.Get()), "Enemy") << "a target killed since is given up";
    enemy->Entity->EntityData.SetHealth(-1);
    Step();
    EXPECT_EQ(player->MainTarget.Get(), nullptr) << "only the dead are left";
    (void)controller;
}

} // namespace
} // namespace Tallowmere::Testing
