#pragma once
// A component is a piece of behaviour attached to a scene object. The engine calls its handlers at fixed
// moments of its life (see docs/engine.md):
//   Awake        at creation: once, the first time its object is active in the hierarchy (also when the
//                component itself is disabled)
//   OnEnable     when it becomes enabled on an object active in the hierarchy; OnDisable the reverse
//   Start        its first frame, before its first Update, if it is enabled then
//   Update, LateUpdate, FixedUpdate   each frame, after all others, each physics step (active ones only)
//   OnDestroy    once, for a component whose Awake ran
// Handlers are public so that the engine sees at compile time which ones a type overrides; a type that
// does not override Update costs nothing per frame. Never call the base handlers: they are empty.

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class GameObject;
class Transform;
class World;
// Physics messages; the types live with the physics engine.
class Collision;
class Collider;
class Collision2D;
class Collider2D;

namespace ComponentCallback {
enum : uint8_t {
    Update = 1u << 0,
    LateUpdate = 1u << 1,
    FixedUpdate = 1u << 2,
    // Message handlers: physics builds contact data only for pairs whose objects have a receiver.
    Collision = 1u << 3,   // OnCollisionEnter, Stay or Exit
    Trigger = 1u << 4,     // OnTriggerEnter, Stay or Exit
    Collision2D = 1u << 5, // the 2D forms
    Trigger2D = 1u << 6,
    All = 0xFFu,
};
}

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const noexcept { return m_gameObject; }
    // Kept beside the object pointer: an object's transform never changes, and the hot passes (drawing,
    // physics sync) ask for it of thousands of components a frame.
    Transform* transform() const noexcept { return m_transform; }

    // A component's name is its object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    // The component's type without namespaces, for log lines ("HammerThrower").
    std::string TypeName() const;

    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    bool IsEnabled() const noexcept { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const noexcept { return m_active; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = true) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Timed sequences owned by this component. Starting one runs it at once up to its first wait. A
    // sequence cannot start on an object that is not active in the hierarchy (an error is logged and a
    // finished handle returned).
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // Calls `action` once after `seconds` of scaled (or real) time, unless this component is destroyed
    // first or CancelInvokes() is called.
    void Invoke(std::function<void()> action, float seconds, bool realTime = false);
    void CancelInvokes();

    // --- Handlers ---------------------------------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    // When the app loses or regains focus, is minimised or restored, and before quitting.
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // --- Engine state -----------------------------------------------------------------------------------
    bool HasAwoken() const noexcept { return m_awoken; }
    bool HasStarted() const noexcept { return m_started; }
    // Destruction was asked for: no more first-frame, per-frame, physics, contact or trigger calls.
    bool IsDestroyRequested() const noexcept { return m_destroyRequested; }
    // Whether message handlers (contacts, triggers, visibility) may still reach this component.
    bool CanReceiveMessages() const noexcept { return !m_destroyRequested && !m_dead; }
    uint64_t CreationOrder() const noexcept { return m_creationOrder; }
    uint8_t CallbackMask() const noexcept { return m_callbackMask; }
    // Set by the factory that knows the concrete type (see MakeComponent).
    void SetCallbackMask(uint8_t mask) noexcept { m_callbackMask = mask; }

    // Runs `call` and logs an exception that escapes it as an error naming the object and the component.
    template <class F>
    void SafeCall(const char* handlerName, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            ReportException(handlerName, e.what());
        } catch (...) {
            ReportException(handlerName, "unknown exception");
        }
    }
    void ReportException(const char* where, const char* what) const;

protected:
    void RequestDestroy(float delay) override;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class World;
    friend class SequenceScheduler;

    GameObject* m_gameObject = nullptr;
    Transform* m_transform = nullptr;
    uint64_t m_creationOrder = 0;
    uint8_t m_callbackMask = ComponentCallback::All;
    bool m_enabled = true;
    bool m_active = false; // enabled and active in the hierarchy, OnEnable delivered
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroyRequested = false;
    bool m_dead = false; // torn down; memory goes at the end of the frame
    // Active, started and not being destroyed: the per-frame lists test only this.
    bool m_runnable = false;
    void RefreshRunnable() noexcept { m_runnable = m_active && m_started && !m_destroyRequested && !m_dead; }
    std::vector<SequenceHandle> m_sequences;
};

// Which per-frame and message handlers a type overrides, known at compile time.
template <class T>
constexpr uint8_t CallbackMaskOf() {
    uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        mask |= ComponentCallback::Update;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        mask |= ComponentCallback::LateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        mask |= ComponentCallback::FixedUpdate;
    using CollisionHandler = void (Component::*)(const Collision&);
    using TriggerHandler = void (Component::*)(Collider*);
    using Collision2DHandler = void (Component::*)(const Collision2D&);
    using Trigger2DHandler = void (Component::*)(Collider2D*);
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHandler> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay), CollisionHandler> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), CollisionHandler>)
        mask |= ComponentCallback::Collision;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHandler> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), TriggerHandler> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHandler>)
        mask |= ComponentCallback::Trigger;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter2D), Collision2DHandler> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay2D), Collision2DHandler> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit2D), Collision2DHandler>)
        mask |= ComponentCallback::Collision2D;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger2DHandler> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger2DHandler> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger2DHandler>)
        mask |= ComponentCallback::Trigger2D;
    return mask;
}

// Creates a component of a concrete type, not yet attached to an object.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "T must be a component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->SetCallbackMask(CallbackMaskOf<T>());
    return component;
}

} // namespace Tallowmere::Engine
