#include "game/Game/Screens/VignetteController.h"

#include "game/Game/Flow/LevelScope.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace Tallowmere::Game {

void VignetteController::Reflect(Engine::TypeBuilder<VignetteController>& t) {
    t.Field("VignetteActivationCurve", &VignetteController::VignetteActivationCurve);
}

using namespace Engine;

void VignetteController::Awake() {
    LevelBehaviour::Awake();
    image = GetComponent<UIImage>();
    if (image) {
        startAlpha = image->color.a;
        m_hasAuthoredAlpha = true;
    }
}

void VignetteController::OnEnable() {
    if (!image) image = GetComponent<UIImage>();
    if (!image) return;
    if (!m_hasAuthoredAlpha) {
        startAlpha = image->color.a;
        m_hasAuthoredAlpha = true;
    }
    StartSequence(FadeIn());
}

void VignetteController::Apply(const Color& from, const Color& to, float elapsedFraction) {
    const float c = Mathf::Clamp01(VignetteActivationCurve.Evaluate(elapsedFraction));
    image->color = Color(from.r + (to.r - from.r) * c, from.g + (to.g - from.g) * c,
                         from.b + (to.b - from.b) * c, from.a + (to.a - from.a) * c);
}

Sequence VignetteController::FadeIn() {
    Color start = image->color;
    start.a = 0.0f;
    Color end = start;
    end.a = startAlpha;
    image->color = start;
    const float levelEndTime = LevelScope::LevelEndTime();
    if (levelEndTime <= 0.0f) {
        Apply(start, end, 1.0f);
        co_return;
    }
    float t = 0.0f;
    while (t < levelEndTime) {
        t += Time::UnscaledDeltaTime();
        Apply(start, end, t / levelEndTime);
        co_await WaitFrame{};
    }
}

} // namespace Tallowmere::Game
