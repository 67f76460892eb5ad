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

} // namespace Tallowmere::Core
