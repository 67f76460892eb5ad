#include "framework/CameraSystem/MotionController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace Tallowmere::CameraSystem {

using Engine::Quaternion;
using Engine::Vector3;

void MotionController::Reflect(Engine::TypeBuilder<MotionController>& t) {
    t.Field("TargetTransform", &MotionController::TargetTransform);
    t.Field("updateMethod", &MotionController::updateMethod);
    t.Field("updatePosition", &MotionController::updatePosition);
    t.Field("updateRotation", &MotionController::updateRotation);
    t.Field("methods", &MotionController::methods);
    t.Field("restrictions", &MotionController::restrictions);
    t.Field("transitions", &MotionController::transitions);
    t.Field("isCameraMovementOverriden", &MotionController::isCameraMovementOverriden);
    t.Field("canMove", &MotionController::canMove);
    t.Method("TransitionInstantly", &MotionController::TransitionInstantly);
    t.Method("NextMethod", &MotionController::NextMethod);
    t.Method("PreviousMethod", &MotionController::PreviousMethod);
    t.Method("GoToDesiredPositionImmediately", &MotionController::GoToDesiredPositionImmediately);
    t.Method("GoToDesiredRotationImmediately", &MotionController::GoToDesiredRotationImmediately);
}

namespace {

// Whether the object is, or is about to be, active in the hierarchy: it and every object up to the
// controller's own are active themselves. Activation runs the controller's Awake before its children are
// marked active, so their own flag cannot be asked yet.
bool IsActiveBelow(const Engine::GameObject* object, const Engine::GameObject* top) {
    for (const Engine::Transform* t = object->transform(); t; t = t->Parent()) {
        const Engine::GameObject* current = t->gameObject();
        if (!current->IsActiveSelf()) return false;
        // The controller's own flag has been tested by now; objects above it are not looked at.
        if (current == top) return true;
    }
    // The walk ran out of parents without meeting `top`, and each object passed was active itself.
    return true;
}

// Fills an empty list from the active parts on the object and its descendants, in hierarchy order;
// keeps an authored one.
template <class T>
void Collect(const Engine::Component* owner, std::vector<Engine::Ref<T>>& list) {
    if (!list.empty()) return;
    // Asks for inactive parts too, since children may not be marked active yet, and leaves the
    // real choice to IsActiveBelow.
    for (T* found : owner->GetComponentsInChildren<T>(true))
        if (IsActiveBelow(found->gameObject(), owner->gameObject())) list.emplace_back(found);
}

} // namespace

void MotionController::Awake() {
    if (!TargetTransform) TargetTransform = transform();

    Collect(this, methods);
    // Each method is given its place in the list, empty entries counted, because NextMethod and
    // PreviousMethod step from Index().
    for (size_t i = 0; i < methods.size(); ++i)
        if (methods[i]) methods[i]->Initialize(static_cast<int>(i));
    // With an empty list no method is set, and UpdateMotion warns instead of moving anything.
    if (!methods.empty()) m_activeMethod = methods.front();

    Collect(this, restrictions);
    for (size_t i = 0; i < restrictions.size(); ++i)
        if (restrictions[i]) restrictions[i]->Initialize(static_cast<int>(i));
    if (!restrictions.empty()) m_activeRestriction = restrictions.front();

    Collect(this, transitions);
    for (auto& transition : transitions)
        if (transition) transition->Initialize();
    m_activeTransition = nullptr;
    m_isInTransition = false;
}

void MotionController::Update() {
    if (HasPhase(updateMethod, UpdateMethod::PerFrame)) UpdateMotion(Engine::Time::DeltaTime());
}

void MotionController::FixedUpdate() {
    // The physics phase advances by the fixed step, so that is the time its motion must use.
    if (HasPhase(updateMethod, UpdateMethod::PhysicsStep)) UpdateMotion(Engine::Time::FixedDeltaTime());
}

void MotionController::LateUpdate() {
    if (HasPhase(updateMethod, UpdateMethod::LatePerFrame)) UpdateMotion(Engine::Time::DeltaTime());
}

void MotionController::UpdateMotion(float deltaTime) {
    // A transition destroyed while it ran leaves the active method in charge.
    if (m_isInTransition && !m_activeTransition) m_isInTransition = false;

    // The casts give both branches the one interface type that the conditional needs.
    IMotionMethod* source = m_isInTransition ? static_cast<IMotionMethod*>(m_activeTransition.Get())
                                             : static_cast<IMotionMethod*>(m_activeMethod.Get());
    if (!source) {
        WarnNoMethod();
        return;
    }
    m_warnedNoMethod = false;
    // Reaching through an absent target throws the engine's missing-reference error before any
    // provider runs.
    Engine::Transform* target = &*TargetTransform;

    // While writing is barred the source is not asked for a pose either, but the clock of a
    // running transition below still advances.
    bool mayWrite = canMove && !isCameraMovementOverriden;
    if (updatePosition && mayWrite) {
        Vector3 p = source->GetPosition(target, deltaTime);
        if (m_activeRestriction) p = m_activeRestriction->RestrictPosition(p);
        target->SetPosition(p);
    }
    // Rotation comes second, so its source is handed a target that already stands at this step's
    // position.
    if (updateRotation && mayWrite) {
        Quaternion q = source->GetRotation(target, deltaTime);
        if (m_activeRestriction) q = m_activeRestriction->RestrictRotation(q);
        target->SetRotation(q);
    }
    if (m_isInTransition) {
        // Advancing after the pose is taken lets the first step of a blend use the clock as
        // StartTransition left it.
        m_activeTransition->Advance(deltaTime);
        // The end flag of a blend is set by its own GetPosition or GetRotation, and a channel that
        // is switched off is not asked; hence both switches are passed along.
        if (m_activeTransition->IsFinished(updatePosition, updateRotation)) {
            m_activeTransition = nullptr;
            m_isInTransition = false;
        }
    }
}

void MotionController::GoToDesiredPositionImmediately() {
    if (!m_activeMethod) {
        WarnNoMethod();
        return;
    }
    Engine::Transform* target = &*TargetTransform;
    // Asks for the desired position, not the followed one. During a blend this is the destination
    // method's aim, and the next update that writes position goes back to the blended one.
    Vector3 p = m_activeMethod->GetDesiredPosition(target);
    if (m_activeRestriction) p = m_activeRestriction->RestrictPosition(p);
    target->SetPosition(p);
}

void MotionController::GoToDesiredRotationImmediately() {
    if (!m_activeMethod) {
        WarnNoMethod();
        return;
    }
    Engine::Transform* target = &*TargetTransform;
    Quaternion q = m_activeMethod->GetDesiredRotation(target);
    if (m_activeRestriction) q = m_activeRestriction->RestrictRotation(q);
    target->SetRotation(q);
}

void MotionController::StartTransition(const std::string& targetMotionIdentifier,
                                       const std::string& transitionIdentifier) {
    // Both names are looked up before any member changes, so a throw from either leaves the
    // current motion as it was.
    MotionMethod* target = RequireMethod(targetMotionIdentifier);
    MotionTransition* transition = FindTransition(transitionIdentifier);
    if (!transition) {
        throw std::invalid_argument("Transition \"" + transitionIdentifier +
                                    "\" not found on MotionController, " + Name() + "!");
    }
    m_activeTransition = transition;
    // Must run before m_activeMethod is replaced, or the blend would start and end at the same
    // method.
    transition->StartTransition(Engine::Ref<IMotionMethod>(m_activeMethod.Get()),
                                Engine::Ref<IMotionMethod>(target));
    m_activeMethod = target;
    m_isInTransition = true;
}

void MotionController::TransitionInstantly(const std::string& targetMotionIdentifier) {
    MotionMethod* target = RequireMethod(targetMotionIdentifier);
    m_activeMethod = target;
    // UpdateMotion prefers a running transition to the active method, so the switch would not show
    // until the blend ended if this were kept.
    m_activeTransition = nullptr;
    m_isInTransition = false;
}

void MotionController::SwitchMethod(int index) {
    if (methods.empty()) return;
    int last = static_cast<int>(methods.size()) - 1;
    // With three methods, index 7 selects entry 2 and index -1 selects entry 0.
    m_activeMethod = methods[static_cast<size_t>(std::clamp(index, 0, last))];
}

void MotionController::SwitchMethod(const std::string& identifier) {
    if (MotionMethod* method = FindMethod(identifier)) m_activeMethod = method;
}

void MotionController::NextMethod() {
    if (methods.empty() || !m_activeMethod) return;
    int count = static_cast<int>(methods.size());
    // Wraps at the end: from index 2 of three, (2 + 1) % 3 gives 0.
    SwitchMethod((m_activeMethod->Index() + 1) % count);
}

void MotionController::PreviousMethod() {
    if (methods.empty() || !m_activeMethod) return;
    int count = static_cast<int>(methods.size());
    // Adding count first keeps the left side from going negative. From index 0 of three, (0 + 3 -
    // 1) % 3 gives 2; a plain -1 % 3 is -1 in C++, which SwitchMethod would clamp back to 0.
    SwitchMethod((m_activeMethod->Index() + count - 1) % count);
}

MotionMethod* MotionController::FindMethod(const std::string& identifier) const {
    // Empty entries are skipped, and of two methods with the same identifier the earlier one wins.
    for (const auto& method : methods)
        if (method && method->Identifier() == identifier) return method.Get();
    return nullptr;
}

MotionTransition* MotionController::FindTransition(const std::string& identifier) const {
    for (const auto& transition : transitions)
        if (transition && transition->Identifier() == identifier) return transition.Get();
    return nullptr;
}

MotionMethod* MotionController::RequireMethod(const std::string& identifier) const {
    MotionMethod* method = FindMethod(identifier);
    // Callers can use the result without a null test, because an unknown name leaves by the throw.
    if (!method) {
        throw std::invalid_argument("Motion \"" + identifier + "\" not found on MotionController, " + Name() +
                                    "!");
    }
    return method;
}

void MotionController::WarnNoMethod() {
    // UpdateMotion can get here on each step, so the flag keeps the log from filling; it is
    // cleared there once a source exists.
    if (m_warnedNoMethod) return;
    m_warnedNoMethod = true;
    Engine::Log::Warning("No motion method found on MotionController, " + Name() + "! It does not move.",
                         this);
}

} // namespace Tallowmere::CameraSystem
