#include "framework/UI/Elements/Feedback.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Time.h"

namespace Tallowmere::UI {

void Feedback::Reflect(Engine::TypeBuilder<Feedback>& t) {
    t.Field("feedbackType", &Feedback::feedbackType);
    t.Field("animator", &Feedback::animator);
}

void Feedback::Initialize() {
    uIElementType = UIElementType::Feedback;
    UIElement::Initialize();
}

void Feedback::Show() {
    UIElement::Show();
    if (animator) animator->SetEnabled(true);
}

void Feedback::Hide() {
    UIElement::Hide();
    if (animator) animator->SetEnabled(false);
}

Engine::SequenceHandle Feedback::HideAfterSeconds(float duration) {
    if (duration <= 0.0f) {
        Hide();
        return {};
    }
    return StartOnHost(HideAt(Engine::Time::GameTimeExact() + static_cast<double>(duration)), "a timed hide");
}

Engine::SequenceHandle Feedback::ShowForSeconds(float duration) {
    Show();
    return HideAfterSeconds(duration);
}

Engine::Sequence Feedback::HideAt(double end) {
    while (Engine::Time::GameTimeExact() < end)
        co_await Engine::WaitFrame{};
    Hide();
}

} // namespace Tallowmere::UI
