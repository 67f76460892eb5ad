#pragma once

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/ui/UIImage.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The vignette that darkens the screen's edges while a decided level waits for its result: each time
// it is enabled its image fades in from transparent to its authored alpha along VignetteActivationCurve
// over the game manager's LevelEndTime, in real time (it runs while time is frozen). The authored alpha
// is read once, when the component is created, so a fade cut short never lowers the next one; with no
// level-end time the vignette shows at once.
class VignetteController final : public Core::LevelBehaviour {
public:
    // Fade fraction over the elapsed fraction 0..1.
    Engine::Curve VignetteActivationCurve = Engine::Curve::Linear(0, 0, 1, 1);
    // The alpha the vignette fades in to: the image's authored alpha.
    float startAlpha = 1.0f;
    // The UI image on this object.
    Engine::Ref<Engine::UIImage> image;

    void Awake() override;
    void OnEnable() override;

    static void Reflect(Engine::TypeBuilder<VignetteController>& t);

private:
    Engine::Sequence FadeIn();
    void Apply(const Engine::Color& from, const Engine::Color& to, float elapsedFraction);

    bool m_hasAuthoredAlpha = false;
};

} // namespace Tallowmere::Game
