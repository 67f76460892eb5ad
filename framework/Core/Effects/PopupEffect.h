#pragma once

#include "framework/Core/Effects/InfoType.h"
#include "framework/Core/Effects/Popup.h"
#include "framework/Core/Effects/PopupType.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Creates information popups with fixed wording and colours at its own object's position (over an
// entity's head): "Switched to skill set: 2", "Swapping on cooldown: 1.5s".
//
//     popups->InfoPopup(InfoType::SwapSkillOnCd, PopupType::ActionFailedInfo, "", "2s");
class PopupEffect final : public Engine::Component {
public:
    // For plain popups (info types without wording of their own).
    Engine::TemplateRef<Popup> _popup;
    // For the worded information popups.
    Engine::TemplateRef<Popup> _infoPopup;
    Engine::Color _failedActionColor{0.85f, 0.36f, 0.48f, 1.0f};
    Engine::Color _actionColor{0.8f, 0.8f, 0.8f, 1.0f};

    // SuccessfulSwapSkill: prefix + "Switched to skill set: " + suffix in _actionColor; SwapSkillOnCd:
    // prefix + "Swapping on cooldown: " + suffix in _failedActionColor; both from _infoPopup, the label
    // raised by 0.9 world units. Any other value: prefix + suffix from _popup, colour untouched. The
    // popup is created under the popup container and returned, started.
    Popup* InfoPopup(InfoType infoType, PopupType popupType, const std::string& prefix,
                     const std::string& suffix);

    static void Reflect(Engine::TypeBuilder<PopupEffect>& t);
};

} // namespace Tallowmere::Core
