#pragma once
// A feedback pop-up ("Great!", "Oops"), one per feedback type, shown for a while and then hidden; its
// animator plays only while it is shown. Timed hides count scaled game time and run on the host
// component (HyperCasualUI), several at once if asked: each hides the pop-up when its own time is up.
// Owned by HyperCasualUI (feedbacks).

#include "framework/UI/UIElement.h"

#include "engine/animation/Animator.h"

namespace Tallowmere::UI {

class Feedback : public UIElement {
public:
    FeedbackType feedbackType = FeedbackType::NeutralFeedback;
    Engine::Ref<Engine::Animator> animator;

    FeedbackType Variant() const { return feedbackType; }

    void Initialize() override;
    void Show() override;
    void Hide() override;

    // Hides it after `duration` seconds of game time; 0 or less hides it at once, before returning.
    Engine::SequenceHandle HideAfterSeconds(float duration);
    // Show, then HideAfterSeconds.
    Engine::SequenceHandle ShowForSeconds(float duration);

    static void Reflect(Engine::TypeBuilder<Feedback>& t);

private:
    Engine::Sequence HideAt(double end);
};

} // namespace Tallowmere::UI
