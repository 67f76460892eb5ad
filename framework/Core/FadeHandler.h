#pragma once

#include "framework/Core/Singleton.h"

#include "engine/core/Curve.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/ui/UIImage.h"

#include <functional>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Fades a full-screen image between transparent and opaque: the black curtain behind which one level
// replaces another. The fade counts unscaled time, so it also runs while the game's time stands still.
// One fade at a time: a new one stops the running one, whose callback is then never called. Lives in the
// main scene, reached through FadeHandler::I.
class FadeHandler final : public Singleton<FadeHandler> {
public:
    using FadeCallback = std::function<void()>;

    // The full-screen image whose colour alpha is the fade.
    Engine::Ref<Engine::UIImage> _image;
    // Maps the elapsed fraction of the fade to the fraction of the way from start to end.
    Engine::Curve _fadeCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The running fade, if any.
    Engine::SequenceHandle _fadeRoutine;

    // The image's colour; transparent black without an image.
    Engine::Color Color() const;
    void SetColor(const Engine::Color& color);
    // The image colour's alpha; setting it keeps red, green and blue. Without an image there is nothing
    // to show, and the fade still keeps its time and calls back.
    float Alpha() const;
    void SetAlpha(float alpha);

    // Stops the running fade and fades the alpha from `start` to `end` over `duration` seconds of unscaled
    // time, then calls `callback`. A duration of 0 or less sets the end alpha and calls back at once,
    // inside this call.
    void StartFade(float start, float end, float duration, FadeCallback callback = {});
    // To opaque, and back to transparent.
    void StartFadeOut(float duration, FadeCallback callback = {}) {
        StartFade(0.0f, 1.0f, duration, std::move(callback));
    }
    void StartFadeIn(float duration, FadeCallback callback = {}) {
        StartFade(1.0f, 0.0f, duration, std::move(callback));
    }

    bool IsFading() const { return _fadeRoutine.IsRunning(); }

    static void Reflect(Engine::TypeBuilder<FadeHandler>& t);

private:
    Engine::Sequence Fade(float start, float end, float duration, FadeCallback callback);

    bool m_warnedNoImage = false;
};

} // namespace Tallowmere::Core
