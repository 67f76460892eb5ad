#include "engine/core/World.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tallowmere::Engine {

namespace {

// Worlds in order of construction. The function-local static is built on first use, so it does not
// depend on the initialisation order of other globals.
std::vector<World*>& Worlds() {
    static std::vector<World*> worlds;
    return worlds;
}

// Module lists are walked by index: a module may be added during a walk (the first animator of a world
// can appear inside a physics message) and then joins at the end of the list.
template <class F>
void CallModule(WorldModule* module, const char* step, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + std::string(step) + " of " + ShortTypeName(typeid(*module)) + ": " +
                   e.what());
    } catch (...) {
        Log::Error("Exception in " + std::string(step) + " of " + ShortTypeName(typeid(*module)) +
                   ": unknown exception");
    }
}

} // namespace

World::World() : m_scheduler(*this) {
    Worlds().push_back(this);
}

World::~World() {
    // Shutdown comes before the removal from the list, so handlers that run during it can still
    // find this world through Current().
    Shutdown();
    auto& worlds = Worlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

// The most recently constructed world that still exists, or null when there is none.
World* World::Current() {
    auto& worlds = Worlds();
    return worlds.empty() ? nullptr : worlds.back();
}

// --- Frame ------------------------------------------------------------------------------------------------

void World::Frame(double realDelta) {
    if (m_shutDown) return;
    m_inFrame = true;

    // 1. Time.
    TimeState& t = m_time;
    // Written as a negated comparison so that NaN is caught along with negative values.
    if (!(realDelta >= 0.0)) realDelta = 0.0;
    t.realtime += realDelta;
    // realtime above takes the full delta, the game clocks a capped one. With a cap of 0.1, a
    // stall of 2 seconds adds 2 to realtime, 0.1 to unscaledTime and 0.1 * timeScale to time.
    float unscaled = static_cast<float>(std::min(realDelta, static_cast<double>(t.maximumDeltaTime)));
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;
    ++t.frameCount;

    // 2. Input.
    for (size_t i = 0; i < m_modules.size(); ++i)
        CallModule(m_modules[i].get(), "input", [&] { m_modules[i]->ReadInput(*this); });
    m_input.BeginFrame();

    // 3. First frames.
    RunStarts();

    // 4. Physics steps.
    RunPhysics();
    for (size_t i = 0; i < m_modules.size(); ++i)
        CallModule(m_modules[i].get(), "after physics", [&] { m_modules[i]->AfterPhysics(*this); });

    // 5. Each frame.
    RunList<&Component::Update>(m_updateList, "Update");

    // 6. Sequences and delayed calls.
    m_scheduler.ResumeFrameWaits();

    // 7. Animators.
    for (size_t i = 0; i < m_modules.size(); ++i)
        CallModule(m_modules[i].get(), "animation",
                   [&] { m_modules[i]->Animate(*this, t.deltaTime, t.unscaledDeltaTime); });

    // 8. After all others.
    RunList<&Component::LateUpdate>(m_lateUpdateList, "LateUpdate");

    // 9. Visibility and drawing.
    for (size_t i = 0; i < m_modules.size(); ++i)
        CallModule(m_modules[i].get(), "presentation", [&] { m_modules[i]->Present(*this, m_presenting); });

    // 10. End of frame.
    m_scheduler.ResumeEndOfFrame();

    // 11. Deferred destruction.
    RunDestroyPass();

    m_inFrame = false;
}

void World::RunStarts() {
    if (m_startQueue.empty()) return;
    m_startScratch.clear();
    m_startScratch.swap(m_startQueue); // components enabled from here on start next frame
    // Start follows creation order, whatever the order in which the components were enabled.
    std::stable_sort(
        m_startScratch.begin(), m_startScratch.end(),
        [](const Component* a, const Component* b) { return a->m_creationOrder < b->m_creationOrder; });
    for (Component* c : m_startScratch) {
        // Cleared before the checks: a component skipped here because it is inactive can then be
        // queued again by its next EnableComponent.
        c->m_startQueued = false;
        if (c->m_dead || c->m_started || c->m_destroyRequested || !c->m_active) continue;
        // Set before the call, so that switching the component off and on from inside Start does
        // not queue it a second time.
        c->m_started = true;
        c->RefreshRunnable();
        c->SafeCall("Start", [c] { c->Start(); });
    }
    m_startScratch.clear();
}

void World::RunPhysics() {
    TimeState& t = m_time;
    if (t.fixedDeltaTime <= 0.0f) return;
    t.fixedAccumulator += static_cast<double>(t.deltaTime);
    const double step = static_cast<double>(t.fixedDeltaTime);
    int steps = 0;
    while (t.fixedAccumulator + 1e-9 >= step) {
        if (steps++ == TimeState::kMaxPhysicsStepsPerFrame) {
            // A huge time scale or a tiny step: the rest of the frame's time is dropped.
            t.fixedAccumulator = std::fmod(t.fixedAccumulator, step);
            if (!t.warnedStepCap) {
                t.warnedStepCap = true;
                Log::Warning("A frame ran its most physics steps (" +
                             std::to_string(TimeState::kMaxPhysicsStepsPerFrame) +
                             "); the physics falls behind the game clock");
            }
            break;
        }
        t.fixedAccumulator -= step;
        t.fixedTime += step;
        t.inFixedStep = true;
        RunList<&Component::FixedUpdate>(m_fixedUpdateList, "FixedUpdate");
        for (size_t i = 0; i < m_modules.size(); ++i)
            CallModule(m_modules[i].get(), "physics",
                       [&] { m_modules[i]->PhysicsStep(*this, t.fixedDeltaTime); });
        m_scheduler.ResumePhysicsStep();
        t.inFixedStep = false;
    }
    if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;
}

// Walks by index because a handler may append to the list and move its storage. The list must not
// shrink during the walk, so dead components remain in it until CompactLists.
template <void (Component::*Handler)()>
void World::RunList(std::vector<Component*>& list, const char* name) {
    // Components added during the pass start next frame, so the count is taken once.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Read just before the call, so a change made by an earlier handler in this pass already
        // counts.
        if (!c->m_runnable) continue;
        try {
            (c->*Handler)();
        } catch (const std::exception& e) {
            c->ReportException(name, e.what());
        } catch (...) {
            c->ReportException(name, "unknown exception");
        }
    }
}

void World::SetPaused(bool paused) {
    Application::SetPausedFlag(paused);
    // Targets are collected first because a handler may create or destroy objects, which would
    // disturb the walk. The references turn null for components invalidated in the meantime.
    std::vector<Ref<Component>> targets;
    ForEachObject([&](GameObject* object) {
        if (!object->IsActiveInHierarchy()) return;
        for (const auto& c : object->Components())
            if (c->m_awoken && !c->m_dead) targets.emplace_back(c.get());
    });
    for (auto& ref : targets) {
        if (Component* c = ref.Get())
            c->SafeCall("OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

// --- Components -----------------------------------------------------------------------------------------

void World::RegisterComponent(Component* c) {
    // Registration order is the call order within a list. Disabling a component does not take it
    // out; RunList passes over it through m_runnable.
    uint8_t mask = c->m_callbackMask;
    if (mask & ComponentCallback::Update) m_updateList.push_back(c);
    if (mask & ComponentCallback::LateUpdate) m_lateUpdateList.push_back(c);
    if (mask & ComponentCallback::FixedUpdate) m_fixedUpdateList.push_back(c);
}

// Sets the flags before OnEnable runs, so the handler sees the component as active. m_startQueued
// prevents a second queue entry when a component is toggled before its Start, which waits for
// RunStarts.
void World::EnableComponent(Component* c) {
    c->m_active = true;
    c->RefreshRunnable();
    if (!c->m_started && !c->m_startQueued) {
        c->m_startQueued = true;
        m_startQueue.push_back(c);
    }
    c->SafeCall("OnEnable", [c] { c->OnEnable(); });
}

// Leaves a pending start entry in the queue; RunStarts discards it if the component is still
// inactive by then.
void World::DisableComponent(Component* c) {
    c->m_active = false;
    c->RefreshRunnable();
    c->SafeCall("OnDisable", [c] { c->OnDisable(); });
}

// --- Objects --------------------------------------------------------------------------------------------

void World::AddRoot(GameObject* object) {
    m_roots.push_back(object);
}

void World::RemoveRoot(GameObject* object) {
    auto it = std::find(m_roots.begin(), m_roots.end(), object);
    if (it != m_roots.end()) m_roots.erase(it);
}

size_t World::ObjectCount() const {
    size_t n = 0;
    ForEachObject([&](GameObject*) { ++n; });
    return n;
}

SequenceHandle World::StartTask(Sequence sequence) {
    return m_scheduler.Start(nullptr, std::move(sequence));
}

WorldModule* World::AddModule(std::unique_ptr<WorldModule> module) {
    if (!module) return nullptr;
    WorldModule* raw = module.get();
    // m_moduleTypes runs parallel to m_modules: the same index means the same module, so both must
    // grow and shrink together.
    m_moduleTypes.emplace_back(typeid(*raw));
    m_modules.push_back(std::move(module));
    return raw;
}

void World::UnloadScene() {
    // Works on a copy, since each teardown removes its root from m_roots.
    std::vector<GameObject*> roots = m_roots;
    for (GameObject* root : roots)
        if (!root->m_survivesSceneChanges) DestroyGameObjectNow(root);
    MarkSceneLoaded();
}

void World::MarkSceneLoaded() {
    m_time.sceneLoadTime = m_time.time;
}

// --- Destruction ----------------------------------------------------------------------------------------

void World::MarkSubtreeDestroyRequested(GameObject* object) {
    object->ForEachSelfAndDescendant([](GameObject* o) {
        o->m_destroyRequested = true;
        for (auto& c : o->m_components) {
            c->m_destroyRequested = true;
            c->RefreshRunnable();
        }
    });
}

void World::RequestDestroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    // A delayed request leaves its target unmarked, so it keeps running until due. The due time is
    // on the scaled clock: asked at 10 with delay 2.5, it is ready at 12.5, and a timeScale of 0
    // holds it back. During shutdown the delay is ignored.
    if (delay > 0.0f && !m_shuttingDown) {
        m_destroyRequests.push_back({Ref<Object>(object), m_time.time + static_cast<double>(delay), false});
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        // A repeated request for a marked object is dropped, so the queue gets no duplicate.
        if (g->m_destroyRequested || g->m_dead) return;
        MarkSubtreeDestroyRequested(g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->m_destroyRequested || c->m_dead) return;
        c->m_destroyRequested = true;
    }
    m_destroyRequests.push_back({Ref<Object>(object), 0.0, true});
}

void World::RunDestroyPass() {
    if (!m_destroyRequests.empty()) {
        std::vector<DestroyRequest> later;
        // Handlers may ask for more destruction; those requests are handled in this same pass.
        for (size_t i = 0; i < m_destroyRequests.size(); ++i) {
            // Copied, because a handler that requests more destruction may reallocate the vector.
            DestroyRequest request = m_destroyRequests[i];
            if (!request.immediateReady && m_time.time < request.due) {
                later.push_back(std::move(request));
                continue;
            }
            // Null when the target was invalidated after the request, for example by an immediate
            // destruction.
            Object* object = request.target.Get();
            if (!object) continue;
            if (auto* g = dynamic_cast<GameObject*>(object)) {
                if (g->m_dead) continue;
                MarkSubtreeDestroyRequested(g);
                TearDownObject(g);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                if (c->m_dead) continue;
                // A transform cannot go without its object, so the request is passed over.
                if (dynamic_cast<Transform*>(c)) continue;
                c->m_destroyRequested = true;
                c->RefreshRunnable();
                TearDownComponent(c);
            } else {
                m_graveyardPlain.push_back(request.target);
            }
        }
        // The loop rereads the size, so requests added by handlers have been examined too; what
        // remains is the delayed ones.
        m_destroyRequests = std::move(later);
    }
    // Runs even without requests, because immediate destruction fills the graveyard without going
    // through this queue.
    ReleaseGraveyard();
}

void World::DestroyMovedOut(GameObject* object) {
    if (!object || object->m_dead) return;
    if (m_tearDownDepth > 0) {
        m_movedOut.emplace_back(object);
    } else {
        m_destroyRequests.push_back({Ref<Object>(object), 0.0, true});
    }
}

void World::TearDownObject(GameObject* object) {
    ++m_tearDownDepth;
    TearDownSubtree(object);
    --m_tearDownDepth;
    // Objects that handlers moved out of the subtree on its way out go the same way.
    if (m_tearDownDepth > 0) return;
    while (!m_movedOut.empty()) {
        Ref<GameObject> moved = std::move(m_movedOut.back());
        m_movedOut.pop_back();
        GameObject* g = moved.Get();
        if (!g || g->m_dead) continue;
        MarkSubtreeDestroyRequested(g);
        ++m_tearDownDepth;
        TearDownSubtree(g);
        --m_tearDownDepth;
    }
}

void World::TearDownSubtree(GameObject* object) {
    // Handlers first: OnDisable for what was active, then OnDestroy, parent before children.
    if (object->m_activeInHierarchy) {
        object->ForEachSelfAndDescendant([](GameObject* o) {
            if (!o->m_activeInHierarchy) return;
            o->m_activeInHierarchy = false;
            o->DeactivateComponents();
        });
    }
    object->ForEachSelfAndDescendant([this](GameObject* o) {
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component* c = o->m_components[i].get();
            if (c->m_dead) continue;
            if (c->m_active) DisableComponent(c);
            if (c->m_awoken) c->SafeCall("OnDestroy", [c] { c->OnDestroy(); });
            c->StopAllSequences();
            c->CancelInvokes();
            c->m_dead = true;
            c->m_active = false;
            c->RefreshRunnable();
        }
        o->m_dead = true;
    });
    if (Transform* parent = object->m_transform->m_parent) {
        parent->RemoveChild(object->m_transform);
        object->m_transform->m_parent = nullptr;
    } else {
        RemoveRoot(object);
    }
    m_graveyardObjects.push_back(object);
    m_listsDirty = true;
}

void World::TearDownComponent(Component* c) {
    if (c->m_active) DisableComponent(c);
    if (c->m_awoken) c->SafeCall("OnDestroy", [c] { c->OnDestroy(); });
    c->StopAllSequences();
    c->CancelInvokes();
    c->m_dead = true;
    c->m_active = false;
    c->RefreshRunnable();
    auto& components = c->m_gameObject->m_components;
    for (auto it = components.begin(); it != components.end(); ++it) {
        if (it->get() == c) {
            // Ownership moves to the graveyard before the erase, which would otherwise free the
            // component while the callback lists still point at it.
            m_graveyardComponents.push_back(std::move(*it));
            components.erase(it);
            break;
        }
    }
    m_listsDirty = true;
}

void World::DestroyGameObjectNow(GameObject* object) {
    if (!object || object->m_dead) return;
    MarkSubtreeDestroyRequested(object);
    const size_t first = m_graveyardObjects.size();
    TearDownObject(object);
    // Everything torn down here reads as absent at once: the object's tree and what left it meanwhile.
    for (size_t i = first; i < m_graveyardObjects.size(); ++i) {
        m_graveyardObjects[i]->ForEachSelfAndDescendant([](GameObject* o) {
            for (auto& c : o->m_components)
                c->Invalidate();
            o->Invalidate();
        });
    }
}

void World::DestroyComponentNow(Component* c) {
    if (!c || c->m_dead) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Error(
            "Destroying the transform of '" + c->Name() + "' is not allowed; destroy its object instead", c);
        return;
    }
    c->m_destroyRequested = true;
    c->RefreshRunnable();
    TearDownComponent(c);
    c->Invalidate();
}

// Must run before the memory is freed, since the test reads m_dead through the stored pointers.
void World::CompactLists() {
    auto dead = [](const Component* c) { return c->m_dead; };
    std::erase_if(m_updateList, dead);
    std::erase_if(m_lateUpdateList, dead);
    std::erase_if(m_fixedUpdateList, dead);
    std::erase_if(m_startQueue, dead);
    m_listsDirty = false;
}

void World::ReleaseGraveyard() {
    if (m_graveyardObjects.empty() && m_graveyardComponents.empty() && m_graveyardPlain.empty()) return;
    if (m_listsDirty) CompactLists();
    // References read as absent from here on; then the memory goes.
    std::vector<GameObject*> objects;
    // Takes the contents out first, so that anything buried while this runs lands in the emptied
    // members and waits for the next release.
    objects.swap(m_graveyardObjects);
    std::vector<std::unique_ptr<Component>> components;
    components.swap(m_graveyardComponents);
    std::vector<Ref<Object>> plain;
    plain.swap(m_graveyardPlain);
    // Invalidates the whole batch before the first delete: a destructor that looks up another
    // dying object through a reference gets null, not freed memory.
    for (GameObject* g : objects) {
        g->ForEachSelfAndDescendant([](GameObject* o) {
            for (auto& c : o->m_components)
                c->Invalidate();
            o->Invalidate();
        });
    }
    for (auto& c : components)
        c->Invalidate();
    for (auto& ref : plain)
        if (Object* o = ref.Get()) o->Invalidate();
    for (GameObject* g : objects)
        DeleteHierarchy(g);
    components.clear();
}

void World::DeleteHierarchy(GameObject* object) {
    // Copied before the children are deleted, so that the walk does not depend on the parent's
    // list. Children go first because the parent's transform, which leads to them, goes with the
    // parent.
    std::vector<Transform*> children = object->m_transform->m_children;
    for (Transform* child : children)
        DeleteHierarchy(child->gameObject());
    delete object;
}

// Ends the world once; a later call, such as the one from the destructor, returns at the top.
// Objects go before modules, so component handlers can still use the modules.
void World::Shutdown() {
    if (m_shutDown) return;
    m_shuttingDown = true;
    bool wasInFrame = m_inFrame;
    m_inFrame = true;
    m_scheduler.StopAll();
    // Handlers may create objects while they end; give up after a few rounds.
    for (int round = 0; round < 8 && !m_roots.empty(); ++round) {
        // A copy again, as teardown edits m_roots. A root may be ended by the handler of an
        // earlier one, hence the m_dead test.
        std::vector<GameObject*> roots = m_roots;
        for (GameObject* root : roots)
            if (!root->m_dead) TearDownObject(root);
        m_scheduler.StopAll();
    }
    // Requests made by the handlers are dropped, since the whole hierarchy is being removed
    // anyway.
    m_destroyRequests.clear();
    ReleaseGraveyard();
    // Roots still left after eight rounds are deleted without running their handlers.
    for (GameObject* root : std::vector<GameObject*>(m_roots)) {
        root->ForEachSelfAndDescendant([](GameObject* o) { o->m_dead = true; });
        DeleteHierarchy(root);
    }
    m_roots.clear();
    // The lists may still point at components of those leftover roots, which are freed by now, so
    // they are emptied without reading the entries.
    m_updateList.clear();
    m_lateUpdateList.clear();
    m_fixedUpdateList.clear();
    m_startQueue.clear();
    for (size_t i = 0; i < m_modules.size(); ++i)
        CallModule(m_modules[i].get(), "shutdown", [&] { m_modules[i]->Shutdown(*this); });
    // Later modules may use earlier ones while they go.
    while (!m_modules.empty()) {
        // Removal from the back destroys modules in reverse order of addition, with the parallel
        // type list kept in step.
        m_modules.pop_back();
        m_moduleTypes.pop_back();
    }
    m_inFrame = wasInFrame;
    m_shutDown = true;
}

} // namespace Tallowmere::Engine
