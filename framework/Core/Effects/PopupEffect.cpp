#include "framework/Core/Effects/PopupEffect.h"

#include "framework/Core/Effects/PopupContainer.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void PopupEffect::Reflect(Engine::TypeBuilder<PopupEffect>& t) {
    t.Field("_popup", &PopupEffect::_popup);
    t.Field("_infoPopup", &PopupEffect::_infoPopup);
    t.Field("_failedActionColor", &PopupEffect::_failedActionColor);
    t.Field("_actionColor", &PopupEffect::_actionColor);
}

Popup* PopupEffect::InfoPopup(InfoType infoType, PopupType popupType, const std::string& prefix,
                              const std::string& suffix) {
    Popup* popup = nullptr;
    std::string text;
    if (infoType == InfoType::SuccessfulSwapSkill || infoType == InfoType::SwapSkillOnCd) {
        const bool success = infoType == InfoType::SuccessfulSwapSkill;
        text = prefix + (success ? "Switched to skill set: " : "Swapping on cooldown: ") + suffix;
        popup = Engine::Instantiate(_infoPopup, PopupContainer::I.Get());
        if (popup->Label) {
            Engine::Transform* label = popup->Label->transform();
            label->SetPosition(label->Position() + Engine::Vector3(0.0f, 0.9f, 0.0f));
            popup->Label->color = success ? _actionColor : _failedActionColor;
        }
    } else {
        text = prefix + suffix;
        popup = Engine::Instantiate(_popup, PopupContainer::I.Get());
    }
    popup->gameObject()->SetActive(true);
    popup->Initialize(transform()->Position(), PopupDep{text, popupType});
    return popup;
}

} // namespace Tallowmere::Core
