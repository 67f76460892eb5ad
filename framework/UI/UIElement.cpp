#include "framework/UI/UIElement.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <string>

namespace Tallowmere::UI {

void UIElement::Reflect(Engine::TypeBuilder<UIElement>& t) {
    t.Field("uIObject", &UIElement::uIObject);
    t.Field("uIElementType", &UIElement::uIElementType);
}

void UIElement::Initialize() {
    m_initialized = true;
}

void UIElement::Show() {
    m_isShowing = true;
    if (uIObject) uIObject->SetActive(true);
}

void UIElement::Hide() {
    m_isShowing = false;
    if (uIObject) uIObject->SetActive(false);
}

Engine::Component* UIElement::Host() const {
    return m_host.Get();
}

void UIElement::SetHost(Engine::Component* host) {
    m_host = host;
}

Engine::SequenceHandle UIElement::StartOnHost(Engine::Sequence sequence, const char* what) {
    Engine::Component* host = Host();
    if (!host) {
        Engine::Log::Error(std::string("The ") + NameOf(uIElementType) +
                           " element has no host component to run " + what + " on");
        return {};
    }
    return host->StartSequence(std::move(sequence));
}

} // namespace Tallowmere::UI
