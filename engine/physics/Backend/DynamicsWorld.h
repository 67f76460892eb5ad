#pragma once
// Bullet's discrete dynamics world, with two changes. Its predictive (continuous) contacts are readable:
// they are guesses about the coming step, not contacts, and the contact scan skips them. And its
// constraint solve finds each island's joints by a binary search of the island-sorted joint list, where
// Bullet's own island callback scans the whole list once per island: with hundreds of ragdolls (whose
// joints stay in the world while their bones are kinematic) and thousands of coins that scan grew with
// islands x joints. Everything else is Bullet's own order, so the solver gets the same groups in the same
// order and the simulation is the same to the bit. Backend only.

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace Tallowmere::Engine::PhysicsDetail {

class IslandSolverCallback;

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* pairCache,
                  btConstraintSolver* constraintSolver, btCollisionConfiguration* collisionConfiguration);
    ~DynamicsWorld() override;

    const btAlignedObjectArray<btPersistentManifold*>& PredictiveManifolds() const {
        return m_predictiveManifolds;
    }

    void solveConstraints(btContactSolverInfo& solverInfo) override;

private:
    std::unique_ptr<IslandSolverCallback> m_islands;
};

} // namespace Tallowmere::Engine::PhysicsDetail
