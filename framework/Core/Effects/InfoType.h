#pragma once

namespace Tallowmere::Core {

// The information popups that PopupEffect words itself.
enum class InfoType { SwapSkillOnCd = 0, SuccessfulSwapSkill = 1 };

} // namespace Tallowmere::Core
