// A pooled spawn and retire against instantiate and destroy, in the same run: each round hands out 50
// projectiles (a body, a trigger collider, a mover and a child with a mesh renderer), places them under a
// level object, retires or destroys them all and runs one frame, whose destruction pass is part of what
// destroying costs.

#include "benchmarks/support/RatioReporter.h"
#include "framework/Core/ObjectPooling/LifetimePool.h"
#include "framework/Core/ObjectPooling/PoolableObject.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"

#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;

namespace {

constexpr int kRound = 50;

class Mover final : public Component {
public:
    float speed = 12.0f;
    Vector3 direction{0, 0, 1};
    static void Reflect(TypeBuilder<Mover>& t) {
        t.Field("speed", &Mover::speed);
        t.Field("direction", &Mover::direction);
    }
};

struct Scene {
    World world;
    GameObject* projectile = nullptr;
    Transform* level = nullptr;

    Scene() {
        Application::SetHeadless(true);
        TypeRegistry& types = TypeRegistry::Global();
        RegisterPhysicsTypes(types);
        RegisterRenderTypes(types);
        Tallowmere::RegisterFrameworkTypes(types);
        types.Register<Mover, Component>();
        projectile = GameObject::Create("Projectile", nullptr, false);
        projectile->AddComponent<PoolableObject>();
        auto* body = projectile->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        projectile->AddComponent<SphereCollider>()->SetIsTrigger(true);
        projectile->AddComponent<Mover>();
        MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, nullptr, "Visual", projectile->transform());
        level = GameObject::Create("Level")->transform();
    }
};

Vector3 Spot(int i) {
    return {static_cast<float>(i % 10), 1.0f, static_cast<float>(i / 10)};
}

void BM_InstantiateAndDestroy(benchmark::State& state) {
    Scene scene;
    std::vector<GameObject*> spawned(kRound);
    for (auto _ : state) {
        for (int i = 0; i < kRound; ++i) {
            spawned[i] = Instantiate(scene.projectile, InstantiateOptions().Parent(scene.level).At(Spot(i)));
            spawned[i]->SetActive(true);
        }
        for (GameObject* object : spawned)
            Object::Destroy(object);
        scene.world.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_InstantiateAndDestroy);

void BM_PoolSpawnAndRetire(benchmark::State& state) {
    Scene scene;
    auto pool = LifetimePool::CreatePool(scene.projectile->GetComponent<PoolableObject>());
    std::vector<GameObject*> spawned(kRound);
    for (auto _ : state) {
        for (int i = 0; i < kRound; ++i)
            spawned[i] = pool->Instantiate(Spot(i), Quat::Identity, scene.level);
        for (GameObject* object : spawned)
            object->GetComponent<PoolableObject>()->DestroyWithPooling();
        scene.world.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_PoolSpawnAndRetire);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    return Tallowmere::Bench::RunWithRatios(
        {{"pool_vs_instantiate", "BM_PoolSpawnAndRetire", "BM_InstantiateAndDestroy"}});
}
