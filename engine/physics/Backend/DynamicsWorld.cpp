#include "engine/physics/Backend/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace Tallowmere::Engine::PhysicsDetail {

namespace {

// The island a joint is solved with, and the order Bullet sorts joints in (the same rule as its own).
int IslandOf(const btTypedConstraint* constraint) {
    const btCollisionObject& a = constraint->getRigidBodyA();
    const btCollisionObject& b = constraint->getRigidBodyB();
    return a.getIslandTag() >= 0 ? a.getIslandTag() : b.getIslandTag();
}

struct ByIsland {
    bool operator()(const btTypedConstraint* lhs, const btTypedConstraint* rhs) const {
        return IslandOf(lhs) < IslandOf(rhs);
    }
};

} // namespace

// Bullet's in-place island callback, but the joints of an island are found by binary search: the list is
// sorted by island, so the first joint of the island and their count are what Bullet's two linear scans
// find. Small islands are batched up to the solver's minimum batch size, as Bullet does.
class IslandSolverCallback final : public btSimulationIslandManager::IslandCallback {
public:
    IslandSolverCallback(btConstraintSolver* solver, btDispatcher* dispatcher)
        : m_solver(solver), m_dispatcher(dispatcher) {}

    void Setup(btContactSolverInfo* solverInfo, btTypedConstraint** sorted, int count,
               btIDebugDraw* debugDrawer) {
        m_solverInfo = solverInfo;
        m_sorted = sorted;
        m_count = count;
        m_debugDrawer = debugDrawer;
        m_bodies.resize(0);
        m_manifolds.resize(0);
        m_constraints.resize(0);
    }

    void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                       int numManifolds, int islandId) override {
        if (islandId < 0) {
            // Islands are not split: everything goes to the solver at once.
            m_solver->solveGroup(bodies, numBodies, manifolds, numManifolds, m_count ? &m_sorted[0] : nullptr,
                                 m_count, *m_solverInfo, m_debugDrawer, m_dispatcher);
            return;
        }
        int low = 0, high = m_count;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (IslandOf(m_sorted[mid]) < islandId)
                low = mid + 1;
            else
                high = mid;
        }
        int end = low;
        while (end < m_count && IslandOf(m_sorted[end]) == islandId)
            ++end;
        const int islandCount = end - low;
        btTypedConstraint** start = islandCount > 0 ? &m_sorted[low] : nullptr;
        if (m_solverInfo->m_minimumSolverBatchSize <= 1) {
            m_solver->solveGroup(bodies, numBodies, manifolds, numManifolds, start, islandCount,
                                 *m_solverInfo, m_debugDrawer, m_dispatcher);
            return;
        }
        for (int i = 0; i < numBodies; ++i)
            m_bodies.push_back(bodies[i]);
        for (int i = 0; i < numManifolds; ++i)
            m_manifolds.push_back(manifolds[i]);
        for (int i = 0; i < islandCount; ++i)
            m_constraints.push_back(start[i]);
        if (m_constraints.size() + m_manifolds.size() > m_solverInfo->m_minimumSolverBatchSize)
            ProcessConstraints();
    }

    void ProcessConstraints() {
        btCollisionObject** bodies = m_bodies.size() ? &m_bodies[0] : nullptr;
        btPersistentManifold** manifolds = m_manifolds.size() ? &m_manifolds[0] : nullptr;
        btTypedConstraint** constraints = m_constraints.size() ? &m_constraints[0] : nullptr;
        m_solver->solveGroup(bodies, m_bodies.size(), manifolds, m_manifolds.size(), constraints,
                             m_constraints.size(), *m_solverInfo, m_debugDrawer, m_dispatcher);
        m_bodies.resize(0);
        m_manifolds.resize(0);
        m_constraints.resize(0);
    }

private:
    btConstraintSolver* m_solver;
    btDispatcher* m_dispatcher;
    btContactSolverInfo* m_solverInfo = nullptr;
    btTypedConstraint** m_sorted = nullptr;
    int m_count = 0;
    btIDebugDraw* m_debugDrawer = nullptr;
    btAlignedObjectArray<btCollisionObject*> m_bodies;
    btAlignedObjectArray<btPersistentManifold*> m_manifolds;
    btAlignedObjectArray<btTypedConstraint*> m_constraints;
};

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* pairCache,
                             btConstraintSolver* constraintSolver,
                             btCollisionConfiguration* collisionConfiguration)
    : btDiscreteDynamicsWorld(dispatcher, pairCache, constraintSolver, collisionConfiguration),
      m_islands(std::make_unique<IslandSolverCallback>(constraintSolver, dispatcher)) {}

DynamicsWorld::~DynamicsWorld() = default;

// Bullet's steps, in its order: the joints sorted by island (its quick sort, so equal islands keep the
// order Bullet gives them), the solver prepared, the islands built and solved, the last batch, done.
void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    m_sortedConstraints.resize(m_constraints.size());
    for (int i = 0; i < getNumConstraints(); ++i)
        m_sortedConstraints[i] = m_constraints[i];
    m_sortedConstraints.quickSort(ByIsland());
    btTypedConstraint** sorted = getNumConstraints() ? &m_sortedConstraints[0] : nullptr;
    m_islands->Setup(&solverInfo, sorted, m_sortedConstraints.size(), getDebugDrawer());
    m_constraintSolver->prepareSolve(getCollisionWorld()->getNumCollisionObjects(),
                                     getCollisionWorld()->getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getCollisionWorld()->getDispatcher(), getCollisionWorld(),
                                            m_islands.get());
    m_islands->ProcessConstraints();
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

} // namespace Tallowmere::Engine::PhysicsDetail
