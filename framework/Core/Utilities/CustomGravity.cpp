#include "framework/Core/Utilities/CustomGravity.h"

#include "framework/Core/PhysicsManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Core {

void CustomGravity::Reflect(Engine::TypeBuilder<CustomGravity>& t) {
    t.Field("IsGravityOn", &CustomGravity::IsGravityOn);
    t.Field("_useGlobalScale", &CustomGravity::_useGlobalScale);
    t.Field("_gravityScale", &CustomGravity::_gravityScale);
    t.Field("_rb", &CustomGravity::_rb);
    t.Method("SetScale", &CustomGravity::SetScale);
    t.Method("SetScaleOnChange", &CustomGravity::SetScaleOnChange);
}

namespace {
// The flag is the caller's, so a missing body and a missing manager are reported independently.
void ReportOnce(const Engine::Component* owner, bool& reported, const char* text) {
    if (reported) return;
    reported = true;
    Engine::Log::Warning(owner->gameObject()->Name() + ": " + text, owner);
}
} // namespace

void CustomGravity::Start() {
    if (!_rb) _rb = GetComponent<Engine::Rigidbody>();
    if (_rb) {
        _rb->SetUseGravity(false);
    } else {
        ReportOnce(this, m_reportedBody, "CustomGravity has no rigid body to pull");
    }
    if (!_useGlobalScale) {
        // Overwrites whatever SetScale stored before Start ran.
        _currentGravityScale = _gravityScale;
    } else if (PhysicsManager::I) {
        _currentGravityScale = PhysicsManager::I->GravityScale;
    } else {
        ReportOnce(this, m_reportedManager, "CustomGravity finds no physics manager; the global scale is 1");
        _currentGravityScale = 1.0f;
    }
}

void CustomGravity::SetScaleOnChange() {
    if (PhysicsManager::I) _gravityScale = PhysicsManager::I->GravityScale;
}

void CustomGravity::FixedUpdate() {
    if (!IsGravityOn || !_rb) return;
    // With a world gravity of -9.81 on y and a scale of 2, the body accelerates at -19.62.
    _rb->AddForce(Engine::Physics::gravity * _currentGravityScale, Engine::ForceMode::Acceleration);
}

} // namespace Tallowmere::Core
