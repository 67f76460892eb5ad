#pragma once

namespace Tallowmere::Core {

// What a popup tells: carried with its text so that whoever shows it can pick a look.
enum class PopupType {
    Damage = 0,
    DamageCrit = 1,
    Heal = 2,
    HealCrit = 3,
    StatusEffect = 4,
    ActionInfo = 5,
    ActionFailedInfo = 6
};

// The information popups that PopupEffect words itself.
enum class InfoType { SwapSkillOnCd = 0, SuccessfulSwapSkill = 1 };

} // namespace Tallowmere::Core
