#pragma once
// The full-screen fade: an image whose alpha runs between transparent and opaque. The fades count
// unscaled time, so they also run while the game's time stands still (a level-end screen freezes time
// and then fades to the next level). Each fade is a sequence of the host component (HyperCasualUI);
// nothing stops a fade when another starts, so overlapping fades each write the alpha every frame until
// they end. A failure inside a fade ends it without its callbacks. Owned by HyperCasualUI (fadeImage).

#include "framework/UI/UIElement.h"

#include "engine/ui/UIImage.h"

#include <functional>

namespace Tallowmere::UI {

using FadeCallback = std::function<void()>;

class FadeImage : public UIElement {
public:
    // Required by content.
    Engine::Ref<Engine::UIImage> image;

    Engine::UIImage* Image() const { return image.Get(); }

    void Initialize() override;

    // The alpha from `from` to `to` over `duration` seconds of unscaled time, colour kept. Each frame
    // writes the alpha for the time measured the frame before (the first frame writes `from`); the end
    // writes exactly `to`. A duration of 0 or less writes `to` at once.
    Engine::Sequence AnimateFade(float duration, float from, float to);
    // Shown; to opaque in half the duration; fadedCallback; back to transparent in the other half;
    // hidden; appearedCallback.
    Engine::SequenceHandle FadeAndAppear(float duration, FadeCallback fadedCallback = {},
                                         FadeCallback appearedCallback = {});
    // Shown; opaque to transparent; hidden; callback.
    Engine::SequenceHandle FadeToTransparent(float duration, FadeCallback callback = {});
    // Shown; transparent to opaque; callback. It stays shown.
    Engine::SequenceHandle FadeToBlack(float duration, FadeCallback callback = {});
    // Shown; from `from` to `to`; callback. It stays shown.
    Engine::SequenceHandle FadeFromTo(float from, float to, float duration, FadeCallback callback = {});
    // The alpha, clamped to 0..1; neither shows nor hides.
    void SetFade(float value);
    // The image's alpha (0 without an image).
    float Alpha() const;

    static void Reflect(Engine::TypeBuilder<FadeImage>& t);

private:
    void SetAlpha(float alpha);
    Engine::Sequence RunFadeAndAppear(float duration, FadeCallback faded, FadeCallback appeared);
    Engine::Sequence RunFade(float from, float to, float duration, bool hideAtEnd, FadeCallback callback);
};

} // namespace Tallowmere::UI
