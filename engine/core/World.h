#pragma once
// The world holds every scene object, runs the frame loop and owns the systems (modules) that take part
// in it. One frame, in order:
//   1. time advances (real delta capped at 1/3 s; scaled delta = real delta x time scale)
//   2. input is read
//   3. first-frame handlers (Start) of components created or activated since the last frame
//   4. physics steps: the scaled delta fills an accumulator; each fixed step runs FixedUpdate, the
//      simulation with its contact and trigger messages, then sequences waiting for a physics step
//   5. Update
//   6. sequences and delayed calls that are due
//   7. animators
//   8. LateUpdate
//   9. visibility and drawing (drawing only when presenting)
//  10. sequences waiting for the end of the frame
//  11. deferred destruction, in request order; destroyed objects read as present until the pass ends
// The most recently created world that is still alive is the current one; static helpers (Time, Input,
// GameObject::Create) use it.

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/WorldModule.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Tallowmere::Engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // --- Frame ---
    // Runs one frame; realDelta is the host time since the last frame.
    void Frame(double realDelta);
    bool InFrame() const { return m_inFrame; }
    // Whether drawing happens (a window or offscreen target is attached).
    bool IsPresenting() const { return m_presenting; }
    void SetPresenting(bool presenting) { m_presenting = presenting; }

    TimeState& GetTime() { return m_time; }
    const TimeState& GetTime() const { return m_time; }
    Input& GetInput() { return m_input; }
    SequenceScheduler& Scheduler() { return m_scheduler; }

    // Sends the pause (or resume) handler to every component on an active object.
    void SetPaused(bool paused);

    // --- Objects ---
    const std::vector<GameObject*>& Roots() const { return m_roots; }
    // Visits every live object in hierarchy order (roots in order, parent before children).
    template <class F>
    void ForEachObject(F&& visit) const;
    size_t ObjectCount() const;
    // Replaces the scene: every root not marked to survive scene changes is destroyed at once and the
    // scene clock restarts.
    void UnloadScene();
    void MarkSceneLoaded();
    // Ends every object (handlers run), then the modules. Called by the destructor.
    void Shutdown();

    // A task that belongs to no component; it ends when the world shuts down.
    SequenceHandle StartTask(Sequence sequence);

    // --- Modules ---
    WorldModule* AddModule(std::unique_ptr<WorldModule> module);
    template <class M>
    M* GetModule() const;
    template <class M>
    M* GetOrAddModule();

    // --- Used by objects and components ---
    void RequestDestroy(Object* object, float delay);
    // An object whose destruction was requested (itself or with a parent) left its parent: it is still
    // destroyed, on its own, with the pass or the immediate destruction under way, else at the end of
    // the frame.
    void DestroyMovedOut(GameObject* object);
    void DestroyGameObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void RegisterComponent(Component* component);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    uint64_t NextCreationOrder() { return ++m_creationCounter; }
    bool IsShuttingDown() const { return m_shuttingDown; }

private:
    struct DestroyRequest {
        Ref<Object> target;
        double due;
        bool immediateReady; // delay 0: due in this frame's pass
    };

    void RunStarts();
    void RunPhysics();
    template <void (Component::*Handler)()>
    void RunList(std::vector<Component*>& list, const char* name);
    void MarkSubtreeDestroyRequested(GameObject* object);
    void RunDestroyPass();
    void TearDownObject(GameObject* object);
    void TearDownSubtree(GameObject* object);
    void TearDownComponent(Component* component);
    void ReleaseGraveyard();
    void CompactLists();
    void DeleteHierarchy(GameObject* object);

    TimeState m_time;
    Input m_input;
    SequenceScheduler m_scheduler;
    std::vector<GameObject*> m_roots;
    std::vector<Component*> m_updateList;
    std::vector<Component*> m_lateUpdateList;
    std::vector<Component*> m_fixedUpdateList;
    std::vector<Component*> m_startQueue;
    std::vector<Component*> m_startScratch;
    std::vector<DestroyRequest> m_destroyRequests;
    std::vector<Ref<GameObject>> m_movedOut; // left a subtree while it was being torn down
    int m_tearDownDepth = 0;
    std::vector<GameObject*> m_graveyardObjects; // torn down, memory released after the pass
    std::vector<std::unique_ptr<Component>> m_graveyardComponents;
    std::vector<Ref<Object>> m_graveyardPlain; // data assets: they only read as absent
    std::vector<std::unique_ptr<WorldModule>> m_modules;
    std::vector<std::type_index> m_moduleTypes;
    uint64_t m_creationCounter = 0;
    bool m_inFrame = false;
    bool m_presenting = false;
    bool m_listsDirty = false;
    bool m_shuttingDown = false;
    bool m_shutDown = false;
};

template <class F>
void World::ForEachObject(F&& visit) const {
    auto walk = [&](auto&& self, GameObject* object) -> void {
        visit(object);
        for (Transform* child : object->transform()->Children())
            self(self, child->gameObject());
    };
    for (GameObject* root : m_roots)
        walk(walk, root);
}

template <class M>
M* World::GetModule() const {
    for (size_t i = 0; i < m_modules.size(); ++i) {
        if (m_moduleTypes[i] == std::type_index(typeid(M))) return static_cast<M*>(m_modules[i].get());
    }
    return nullptr;
}

template <class M>
M* World::GetOrAddModule() {
    if (M* m = GetModule<M>()) return m;
    return static_cast<M*>(AddModule(std::make_unique<M>(*this)));
}

} // namespace Tallowmere::Engine
