#include "framework/Core/Effects/Popup.h"

#include "framework/Core/Effects/PopupContainer.h"
#include "framework/Core/Helpers/HelperFunctions.h"
#include "framework/Core/ObjectPooling/IObjectPool.h"
#include "framework/Core/ObjectPooling/PoolableObject.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <stdexcept>

namespace Tallowmere::Core {

void Popup::Reflect(Engine::TypeBuilder<Popup>& t) {
    t.Field("Label", &Popup::Label);
    t.Field("_offsetDistance", &Popup::_offsetDistance);
    t.Field("_duration", &Popup::_duration);
    t.Field("_scaleCurve", &Popup::_scaleCurve);
    t.Field("_positionCurve", &Popup::_positionCurve);
}

void Popup::Awake() {
    if (Label) m_labelAlpha = Label->color.a;
}

void Popup::Initialize(Engine::Vector3 startingPosition, const PopupDep& dep) {
    if (Label) {
        Label->text = dep.Text;
        Label->color.a = m_labelAlpha;
    }
    _rectTransform = transform();
    Engine::Vector3 position = startingPosition;
    if (Engine::Camera* camera = HelperFunctions::Camera())
        position -= _offsetDistance * camera->transform()->Forward();
    transform()->SetPosition(position);
    StopSequence(m_animation);
    m_animation = StartSequence(Animate());
}

Engine::Sequence Popup::Animate() {
    float t = 0.0f;
    const Engine::Vector3 start = transform()->LocalPosition();
    for (;;) {
        if (t >= _duration) {
            Retire();
            co_return;
        }
        t += Engine::Time::DeltaTime();
        const float r = t / _duration;
        transform()->SetLocalScale(Engine::Vector3(_scaleCurve.Evaluate(r)));
        transform()->SetLocalPosition(start + Engine::Vector3(0.0f, _positionCurve.Evaluate(r), 0.0f));
        // The fade over the last 15 percent of the life.
        if (r > 0.85f && Label) Label->color.a = Engine::Mathf::Clamp01(1.0f - (r - 0.85f) / 0.15f);
        co_await Engine::WaitFrame{};
    }
}

void Popup::Retire() {
    if (auto* poolable = GetComponent<PoolableObject>()) {
        poolable->DestroyWithPooling();
    } else {
        Engine::Object::Destroy(gameObject());
    }
}

Popup* Popup::Create(const Engine::TemplateRef<Popup>& popupTemplate, Engine::Vector3 position,
                     const PopupDep& dep) {
    Popup* popup = Engine::Instantiate(popupTemplate, PopupContainer::I.Get());
    // A template kept inactive in the scene makes inactive copies; a popup shown is active.
    popup->gameObject()->SetActive(true);
    popup->Initialize(position, dep);
    return popup;
}

Popup* Popup::Create(IObjectPool& pool, Engine::Vector3 position, const PopupDep& dep) {
    Engine::GameObject* object = pool.Instantiate(PopupContainer::I.Get());
    auto* popup = object->GetComponent<Popup>();
    if (!popup)
        throw std::invalid_argument("Popup::Create: the pool's object " + object->Name() + " has no Popup");
    popup->Initialize(position, dep);
    return popup;
}

} // namespace Tallowmere::Core
