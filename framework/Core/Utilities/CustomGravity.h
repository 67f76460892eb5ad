#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Engine {
class Rigidbody;
}

namespace Tallowmere::Core {

// Gravity of its own for one body: when it starts it turns the body's own gravity off and takes its scale
// (the physics manager's global scale, or _gravityScale); each physics step while IsGravityOn it adds the
// world gravity times that scale as an acceleration, whatever the body's mass. On the body's object.
class CustomGravity : public Engine::Component {
public:
    bool IsGravityOn = true;
    // Take PhysicsManager::I->GravityScale when the component starts (1 without a manager).
    bool _useGlobalScale = true;
    float _gravityScale = 1.0f;
    float _currentGravityScale = 1.0f;
    // The body; its own object's when not authored.
    Engine::Ref<Engine::Rigidbody> _rb;

    // The scale used from now on.
    void SetScale(float scale) { _currentGravityScale = scale; }
    // Copies the manager's global scale into _gravityScale only (the current scale stays).
    void SetScaleOnChange();

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(Engine::TypeBuilder<CustomGravity>& t);

private:
    bool m_reportedBody = false;
    bool m_reportedManager = false;
};

} // namespace Tallowmere::Core
