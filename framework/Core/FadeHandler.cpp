#include "framework/Core/FadeHandler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace Tallowmere::Core {

void FadeHandler::Reflect(Engine::TypeBuilder<FadeHandler>& t) {
    t.Field("_image", &FadeHandler::_image);
    t.Field("_fadeCurve", &FadeHandler::_fadeCurve);
}

Engine::Color FadeHandler::Color() const {
    return _image ? _image->color : Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void FadeHandler::SetColor(const Engine::Color& color) {
    if (_image) _image->color = color;
}

float FadeHandler::Alpha() const {
    return Color().a;
}

void FadeHandler::SetAlpha(float alpha) {
    if (!_image) {
        // A fade calls this every frame, so the flag limits the warning to one per handler.
        if (!m_warnedNoImage) Engine::Log::Warning("FadeHandler has no image to fade.", this);
        m_warnedNoImage = true;
        return;
    }
    _image->color.a = alpha;
}

void FadeHandler::StartFade(float start, float end, float duration, FadeCallback callback) {
    StopSequence(_fadeRoutine);
    Engine::SequenceHandle fade = StartSequence(Fade(start, end, duration, std::move(callback)));
    // A fade that ended inside this call (no duration) may have started the next one from its callback;
    // that one is the running fade then.
    if (fade.IsRunning()) _fadeRoutine = fade;
}

Engine::Sequence FadeHandler::Fade(float start, float end, float duration, FadeCallback callback) {
    float t = 0.0f;
    SetAlpha(start);
    while (t < duration) {
        t += Engine::Time::UnscaledDeltaTime();
        // The last step can pass the duration, and a curve can overshoot; the clamp keeps alpha
        // between start and end.
        SetAlpha(start + (end - start) * Engine::Mathf::Clamp01(_fadeCurve.Evaluate(t / duration)));
        co_await Engine::WaitFrame{};
    }
    // Sets the exact end value even when the curve does not finish at 1 or the loop never ran.
    SetAlpha(end);
    if (callback) callback();
}

} // namespace Tallowmere::Core
