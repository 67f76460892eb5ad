// The physics layer against raw Bullet in the same run, on the same scene: a static ground box
// 100 x 1 x 100 with its top at y = 0; 300 dynamic unit boxes (mass 1) on a 15 x 15 grid spaced 1.2
// around the origin, the first 225 at y = 1.5 and the other 75 at y = 3.0; 30 trigger boxes 2 x 2 x 2 on
// a 6 x 5 grid spaced 3 at y = 0.5 that count entries; 500 steps of 0.02 s from the drop, so that falling,
// landing and resting are all measured.
//
// Both sides simulate the same bodies with the same settings (friction 0.6 per contact, no bounce, the
// layer's damping and sleep thresholds), read every body's pose after each step and count trigger
// entries; the engine side also runs its frames (time, lists, messages, transforms).

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;

namespace {

constexpr int kSteps = 500;
constexpr float kStep = 0.02f;
constexpr int kBoxes = 300;
constexpr int kGrid = 15;
constexpr float kSpacing = 1.2f;

Vector3 BoxPosition(int i) {
    int cell = i % (kGrid * kGrid);
    float x = (static_cast<float>(cell % kGrid) - (kGrid - 1) * 0.5f) * kSpacing;
    float z = (static_cast<float>(cell / kGrid) - (kGrid - 1) * 0.5f) * kSpacing;
    return {x, i < kGrid * kGrid ? 1.5f : 3.0f, z};
}

Vector3 TriggerPosition(int i) {
    float x = (static_cast<float>(i % 6) - 2.5f) * 3.0f;
    float z = (static_cast<float>(i / 6) - 2.0f) * 3.0f;
    return {x, 0.5f, z};
}

// --- Through the engine -----------------------------------------------------------------------------------

class EntryCounter final : public Component {
public:
    int* entries = nullptr;
    void OnTriggerEnter(Collider*) override { ++*entries; }
};

void BM_PhysicsLayer(benchmark::State& state) {
    int entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Physics::ResetSettings();
        auto world = std::make_unique<World>();
        world->GetTime().fixedDeltaTime = kStep;
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
        for (int i = 0; i < kBoxes; ++i) {
            GameObject* box = GameObject::Create("Box");
            box->transform()->SetPosition(BoxPosition(i));
            box->AddComponent<BoxCollider>();
            box->AddComponent<Rigidbody>();
        }
        entries = 0;
        for (int i = 0; i < 30; ++i) {
            GameObject* trigger = GameObject::Create("Trigger");
            trigger->transform()->SetPosition(TriggerPosition(i));
            auto* box = trigger->AddComponent<BoxCollider>();
            box->SetSize({2.0f, 2.0f, 2.0f});
            box->SetIsTrigger(true);
            trigger->AddComponent<EntryCounter>()->entries = &entries;
        }
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s)
            world->Frame(kStep);
        benchmark::ClobberMemory();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_PhysicsLayer)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(6);

// --- Raw Bullet
// ---------------------------------------------------------------------------------------------

// The engine's drag of 0.05 per second as Bullet damping for 0.02 s steps, and its sleep threshold.
float AngularDamping() {
    float factor = 1.0f / (1.0f + 0.05f * kStep);
    return 1.0f - std::pow(factor, 1.0f / kStep);
}

void BM_RawBullet(benchmark::State& state) {
    int entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto configuration = std::make_unique<btDefaultCollisionConfiguration>();
        auto dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
        auto broadphase = std::make_unique<btDbvtBroadphase>();
        auto solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        auto dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                                  solver.get(), configuration.get());
        dynamics->setGravity(btVector3(0.0f, -9.81f, 0.0f));
        const float friction = std::sqrt(0.6f); // Bullet multiplies the two: 0.6 per contact

        btBoxShape groundShape(btVector3(50.0f, 0.5f, 50.0f));
        btRigidBody::btRigidBodyConstructionInfo groundInfo(0.0f, nullptr, &groundShape);
        groundInfo.m_startWorldTransform.setOrigin(btVector3(0.0f, -0.5f, 0.0f));
        groundInfo.m_friction = friction;
        btRigidBody groundBody(groundInfo);
        dynamics->addRigidBody(&groundBody);

        btBoxShape boxShape(btVector3(0.5f, 0.5f, 0.5f));
        btVector3 inertia;
        boxShape.calculateLocalInertia(1.0f, inertia);
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        for (int i = 0; i < kBoxes; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &boxShape, inertia);
            Vector3 p = BoxPosition(i);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            info.m_friction = friction;
            info.m_angularDamping = AngularDamping();
            info.m_linearSleepingThreshold = std::sqrt(2.0f * 0.005f);
            info.m_angularSleepingThreshold = std::sqrt(2.0f * 0.005f);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            bodies.back()->setUserIndex(i);
            dynamics->addRigidBody(bodies.back().get());
        }
        btBoxShape triggerShape(btVector3(1.0f, 1.0f, 1.0f));
        std::vector<std::unique_ptr<btCollisionObject>> triggers;
        for (int i = 0; i < 30; ++i) {
            auto trigger = std::make_unique<btCollisionObject>();
            trigger->setCollisionShape(&triggerShape);
            Vector3 p = TriggerPosition(i);
            trigger->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
            trigger->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
            trigger->setUserIndex(kBoxes + i);
            dynamics->addCollisionObject(trigger.get(), btBroadphaseProxy::StaticFilter,
                                         btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            triggers.push_back(std::move(trigger));
        }
        // Which box is in which trigger, and the poses a renderer would read.
        std::vector<uint8_t> inside(30 * kBoxes, 0);
        std::vector<uint8_t> now(30 * kBoxes, 0);
        std::vector<btTransform> poses(kBoxes);
        entries = 0;
        state.ResumeTiming();

        for (int s = 0; s < kSteps; ++s) {
            dynamics->stepSimulation(kStep, 0, kStep);
            for (int i = 0; i < kBoxes; ++i)
                poses[static_cast<size_t>(i)] = bodies[static_cast<size_t>(i)]->getWorldTransform();
            std::fill(now.begin(), now.end(), 0);
            const int manifolds = dispatcher->getNumManifolds();
            for (int m = 0; m < manifolds; ++m) {
                const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
                int a = manifold->getBody0()->getUserIndex();
                int b = manifold->getBody1()->getUserIndex();
                if ((a >= kBoxes) == (b >= kBoxes)) continue; // a trigger and a box
                int trigger = (a >= kBoxes ? a : b) - kBoxes;
                int box = a >= kBoxes ? b : a;
                bool overlaps = false;
                for (int p = 0; p < manifold->getNumContacts() && !overlaps; ++p)
                    overlaps = manifold->getContactPoint(p).getDistance() < 0.0f;
                if (overlaps) now[static_cast<size_t>(trigger * kBoxes + box)] = 1;
            }
            for (size_t k = 0; k < now.size(); ++k)
                if (now[k] && !inside[k]) ++entries;
            inside.swap(now);
        }
        benchmark::DoNotOptimize(poses.data());
        benchmark::ClobberMemory();
        state.PauseTiming();
        for (auto& trigger : triggers)
            dynamics->removeCollisionObject(trigger.get());
        for (auto& body : bodies)
            dynamics->removeRigidBody(body.get());
        dynamics->removeRigidBody(&groundBody);
        state.ResumeTiming();
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_RawBullet)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(6);

// The fastest repetition of each benchmark: the machine may be shared, and other work only adds time.
class FastestReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            double t = run.GetAdjustedRealTime();
            auto [it, added] = fastest.emplace(run.run_name.function_name, t);
            if (!added && t < it->second) it->second = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const {
        auto it = fastest.find(name);
        return it == fastest.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> fastest;
};

} // namespace

int main(int argc, char** argv) {
    // Repetitions of the two sides take turns, so that a busy moment hits both alike.
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double ours = reporter.Time("BM_PhysicsLayer");
    double raw = reporter.Time("BM_RawBullet");
    if (ours > 0.0 && raw > 0.0) {
        std::printf("mean_step_ms physics_layer %.4f raw_bullet %.4f\n", ours / kSteps, raw / kSteps);
        std::printf("ratio physics_overhead %.3f\n", ours / raw);
    }
    benchmark::Shutdown();
    return 0;
}
