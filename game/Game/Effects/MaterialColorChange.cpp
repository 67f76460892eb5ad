#include "game/Game/Effects/MaterialColorChange.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace Tallowmere::Game {

void MaterialColorChange::Reflect(Engine::TypeBuilder<MaterialColorChange>& t) {
    t.Field("enemyMeshRenderer", &MaterialColorChange::enemyMeshRenderer);
    t.Field("changeTime", &MaterialColorChange::changeTime);
    t.Field("endColor", &MaterialColorChange::endColor);
    t.Method("ChangeColor", &MaterialColorChange::ChangeColor);
}

using namespace Engine;

void MaterialColorChange::Start() {
    _propertyBlock = MaterialPropertyBlock();
}

void MaterialColorChange::ChangeColor() {
    if (changeRoutine.IsRunning()) return;
    if (!m_missing.Check(static_cast<bool>(enemyMeshRenderer), *this, "enemyMeshRenderer",
                         "no colour is changed"))
        return;
    changeRoutine = StartSequence(ChangeRoutine());
}

void MaterialColorChange::SetColor(const Color& color) {
    _propertyBlock.SetColor("_BaseColor", color);
    _propertyBlock.SetColor("_Color", color);
}

Sequence MaterialColorChange::ChangeRoutine() {
    float t = 0.0f;
    startColor = enemyMeshRenderer->EffectiveMaterial()->MainColor();
    SetColor(startColor);
    while (t <= changeTime) {
        t += Time::DeltaTime();
        const float ratio = changeTime > 0.0f ? Mathf::Clamp01(t / changeTime) : 1.0f;
        SetColor(Color::Lerp(startColor, endColor, ratio));
        enemyMeshRenderer->SetPropertyBlock(_propertyBlock);
        co_await WaitFrame{};
    }
    SetColor(endColor);
    enemyMeshRenderer->SetPropertyBlock(_propertyBlock);
    changeRoutine = SequenceHandle();
}

} // namespace Tallowmere::Game
