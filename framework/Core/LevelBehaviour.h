#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstddef>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// The base of every level-aware component: it joins the process-wide registry at creation and leaves it
// when destroyed, and reacts to the five level events by overriding their handlers. The game manager
// raises the events through the static Trigger operations; there is no other level life-cycle event.
// Subclasses that override Awake or OnDestroy must call the base handler, or the component is never
// registered (or never leaves the registry).
class LevelBehaviour : public Engine::Component {
public:
    // Every registered level-aware component, in registration order. It lives for the whole process and
    // is not cleared between levels or scenes; components leave it only when destroyed. An entry may
    // read null while an event pass is running (see Unregister).
    static inline std::vector<LevelBehaviour*> _levelObjects;

    // Each raises one level event on every registered component in registration order. The walk goes by
    // index and reads the count again before every step, so a component that registers during a pass
    // (a handler activated a level object) receives the same event later in that pass. An exception
    // from a handler ends the pass and reaches the caller.
    static void TriggerLevelInitialized();
    // Raised by TriggerLevelInitialized before any component hears it, for what lives outside the
    // level's components and must start fresh with every level (run-time flags of shared data assets).
    static inline Engine::Event<> LevelInitializing;
    static void TriggerLevelStarted();
    static void TriggerBeforeLevelFinished();
    static void TriggerLevelFinished(bool success);
    static void TriggerLevelClosed();

    // A level has been made the active level (also sent once at game start).
    virtual void OnLevelInitialized() {}
    // Play of the active level begins.
    virtual void OnLevelStarted() {}
    // The level has been decided; the result is not yet announced.
    virtual void OnBeforeLevelFinished() {}
    // The result is announced; success is true for a win.
    virtual void OnLevelFinished(bool success) { (void)success; }
    // The active level is about to be replaced.
    virtual void OnLevelClosed() {}

    void Awake() override;
    void OnDestroy() override;

    // Whether an event pass is running (passes can nest when a handler raises another event).
    static bool IsRaising() { return s_passDepth > 0; }

    static void Reflect(Engine::TypeBuilder<LevelBehaviour>& t);

protected:
    LevelBehaviour() = default;

    // Appends this component to the registry (no duplicate check).
    void Register();
    // Removes this component's first occurrence. During a pass the entry is cleared instead of erased,
    // so that the walk neither skips the next component nor reaches freed memory when a component is
    // destroyed at once inside a handler; cleared entries are dropped when the outermost pass ends.
    void Unregister();

private:
    struct PassScope {
        PassScope();
        ~PassScope();
    };
    template <class Call>
    static void Raise(Call&& call);

    static inline int s_passDepth = 0;
    static inline bool s_hasClearedEntries = false;
};

} // namespace Tallowmere::Core
