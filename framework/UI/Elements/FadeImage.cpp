#include "framework/UI/Elements/FadeImage.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace Tallowmere::UI {

void FadeImage::Reflect(Engine::TypeBuilder<FadeImage>& t) {
    t.Field("image", &FadeImage::image).Required();
}

namespace {
double UnscaledNow() {
    return Engine::Time::State().unscaledTime;
}
} // namespace

void FadeImage::Initialize() {
    uIElementType = UIElementType::FadeImage;
    UIElement::Initialize();
}

float FadeImage::Alpha() const {
    return image ? image->color.a : 0.0f;
}

void FadeImage::SetAlpha(float alpha) {
    if (image) image->color.a = alpha;
}

void FadeImage::SetFade(float value) {
    SetAlpha(Engine::Mathf::Clamp01(value));
}

Engine::Sequence FadeImage::AnimateFade(float duration, float from, float to) {
    const double start = UnscaledNow();
    const Engine::Color color = image ? image->color : Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    double elapsed = 0.0;
    while (static_cast<double>(duration) > elapsed) {
        const double previous = elapsed;
        elapsed = UnscaledNow() - start;
        if (image) {
            const float t =
                Engine::Mathf::Clamp01(static_cast<float>(previous / static_cast<double>(duration)));
            image->color = Engine::Color(color.r, color.g, color.b, from + t * (to - from));
        }
        co_await Engine::WaitFrame{};
    }
    SetAlpha(to);
}

Engine::SequenceHandle FadeImage::FadeAndAppear(float duration, FadeCallback fadedCallback,
                                                FadeCallback appearedCallback) {
    return StartOnHost(RunFadeAndAppear(duration, std::move(fadedCallback), std::move(appearedCallback)),
                       "a fade");
}

Engine::SequenceHandle FadeImage::FadeToTransparent(float duration, FadeCallback callback) {
    return StartOnHost(RunFade(1.0f, 0.0f, duration, true, std::move(callback)), "a fade");
}

Engine::SequenceHandle FadeImage::FadeToBlack(float duration, FadeCallback callback) {
    return StartOnHost(RunFade(0.0f, 1.0f, duration, false, std::move(callback)), "a fade");
}

Engine::SequenceHandle FadeImage::FadeFromTo(float from, float to, float duration, FadeCallback callback) {
    return StartOnHost(RunFade(from, to, duration, false, std::move(callback)), "a fade");
}

Engine::Sequence FadeImage::RunFadeAndAppear(float duration, FadeCallback faded, FadeCallback appeared) {
    Show();
    co_await AnimateFade(duration * 0.5f, 0.0f, 1.0f);
    if (faded) faded();
    co_await AnimateFade(duration * 0.5f, 1.0f, 0.0f);
    Hide();
    if (appeared) appeared();
}

Engine::Sequence FadeImage::RunFade(float from, float to, float duration, bool hideAtEnd,
                                    FadeCallback callback) {
    Show();
    co_await AnimateFade(duration, from, to);
    if (hideAtEnd) Hide();
    if (callback) callback();
}

} // namespace Tallowmere::UI
