// The closest-entity search among 10,000 registered entities, against a plain loop over the same
// entities' positions in the same run: the loop walks the entities' transforms in registration order,
// reads each world position, flattens it to the gameplay plane and keeps the nearest, which is the least
// any search over positions the scene graph owns must do. The ratio is the search's time over the loop's.
// BM_PackedPositions, a loop over positions copied into one array beforehand, is shown for scale (it
// sees positions as they were when copied, so it is no search of the live scene).

#include "benchmarks/support/RatioReporter.h"
#include "framework/Core/Helpers/DimensionConverter.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/EntityFindService.h"
#include "framework/Entity/EntityManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::EntityNamespace;
using Tallowmere::Core::DimensionConverter;

namespace {

constexpr int kEntities = 10000;
constexpr int kQueries = 64;

struct Scene {
    World world;
    std::vector<Transform*> transforms;
    std::vector<Vector2> packed;
    std::vector<Vector2> queries;

    Scene() {
        Application::SetHeadless(true);
        Random::InitState(11);
        GameObject::Create("Entities")->AddComponent<EntityManager>();
        for (int i = 0; i < kEntities; ++i) {
            GameObject* g = GameObject::Create("Enemy");
            g->transform()->SetPosition({Random::Range(-50.0f, 50.0f), Random::Range(-50.0f, 50.0f), 0.0f});
            g->AddComponent<Entity>()->EntityData.Faction = FactionEnum::Enemy;
            transforms.push_back(g->transform());
            packed.push_back(DimensionConverter::ConvertToFW2D(g->transform()->Position()));
        }
        world.Frame(1.0 / 60.0); // the entities register at their first frame
        for (int i = 0; i < kQueries; ++i)
            queries.emplace_back(Random::Range(-60.0f, 60.0f), Random::Range(-60.0f, 60.0f));
    }
};

// Made in main, so that the world goes before the program's static objects.
Scene* g_scene = nullptr;
Scene& TheScene() {
    return *g_scene;
}

void BM_EntityFindClosest(benchmark::State& state) {
    Scene& scene = TheScene();
    size_t q = 0;
    for (auto _ : state) {
        Entity* found = EntityFindService::GetClosestEntity(scene.queries[q], FactionEnum::Enemy);
        benchmark::DoNotOptimize(found);
        q = (q + 1) % scene.queries.size();
    }
}
BENCHMARK(BM_EntityFindClosest);

void BM_PlainLoop(benchmark::State& state) {
    Scene& scene = TheScene();
    size_t q = 0;
    for (auto _ : state) {
        const Vector2 from = scene.queries[q];
        int best = -1;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < scene.transforms.size(); ++i) {
            const Vector3 w = scene.transforms[i]->Position();
            const float dx = w.x - from.x, dy = w.y - from.y;
            const float d = dx * dx + dy * dy;
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        benchmark::DoNotOptimize(best);
        q = (q + 1) % scene.queries.size();
    }
}
BENCHMARK(BM_PlainLoop);

void BM_PackedPositions(benchmark::State& state) {
    Scene& scene = TheScene();
    size_t q = 0;
    for (auto _ : state) {
        const Vector2 from = scene.queries[q];
        int best = -1;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < scene.packed.size(); ++i) {
            const float dx = scene.packed[i].x - from.x, dy = scene.packed[i].y - from.y;
            const float d = dx * dx + dy * dy;
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        benchmark::DoNotOptimize(best);
        q = (q + 1) % scene.queries.size();
    }
}
BENCHMARK(BM_PackedPositions);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Scene scene;
    g_scene = &scene;
    return Tallowmere::Bench::RunWithRatios(
        {{"entity_find_closest", "BM_EntityFindClosest", "BM_PlainLoop"}});
}
