#pragma once

#include "framework/Core/Effects/PopupDep.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

class IObjectPool;

// A short-lived floating text (a damage number, "Swapping on cooldown: 2s"): it appears at a world
// position pulled towards the main camera, grows and rises along its curves over `_duration` seconds of
// game time, fades out over the last 15 percent and then removes itself: back to its pool when its object
// carries a PoolableObject, destroyed otherwise. The label is world text (a TextRenderer), best on a child
// object so that it can be offset from the popup's own position.
//
//     Popup::Create(_damagePopup, hitPoint, {"-12", PopupType::Damage});   // a template, under the container
//     Popup::Create(*_popupPool, hitPoint, {"+5", PopupType::Heal});       // or a pooled one
class Popup final : public Engine::Component {
public:
    Engine::Ref<Engine::TextRenderer> Label;
    // How far the popup is pulled towards the camera, world units.
    float _offsetDistance = 1.0f;
    // Lifetime, seconds.
    float _duration = 0.9f;
    // Uniform scale over the normalised lifetime.
    Engine::Curve _scaleCurve = Engine::Curve::Constant(0.0f, 1.0f, 1.0f);
    // Upward offset of the local position over the normalised lifetime.
    Engine::Curve _positionCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The popup's own transform, set by Initialize.
    Engine::Ref<Engine::Transform> _rectTransform;

    // Shows dep.Text, places the popup at `startingPosition` - _offsetDistance x the main camera's forward
    // axis (no pull without a main camera) and starts its animation, stopping a running one.
    void Initialize(Engine::Vector3 startingPosition, const PopupDep& dep);
    bool IsAnimating() const { return m_animation.IsRunning(); }

    // A copy of the template under the popup container (the scene root without one), active and
    // initialised.
    static Popup* Create(const Engine::TemplateRef<Popup>& popupTemplate, Engine::Vector3 position,
                         const PopupDep& dep);
    // One from a pool of popup objects, under the popup container, initialised. Throws
    // std::invalid_argument when the pool's objects carry no Popup.
    static Popup* Create(IObjectPool& pool, Engine::Vector3 position, const PopupDep& dep);

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<Popup>& t);

private:
    Engine::Sequence Animate();
    void Retire();

    Engine::SequenceHandle m_animation;
    // The label's alpha when the popup was made: a popup used again starts opaque again.
    float m_labelAlpha = 1.0f;
};

} // namespace Tallowmere::Core
