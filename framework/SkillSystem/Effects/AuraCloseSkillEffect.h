#pragma once
// Closes auras that AuraOpenSkillEffect opened on the caster: of the active hitters on the caster's
// object and below it (in hierarchy order) whose status has the identifier _auraIdentifier, the first
// _amountToDestroy are destroyed, which ends the statuses they applied with RemoveStatusOnExit.

#include "framework/SkillSystem/SkillEffect.h"

#include <string>

namespace Tallowmere::EntityNamespace {

class AuraCloseSkillEffect : public SkillEffect {
public:
    std::string _auraIdentifier;
    int _amountToDestroy = 1;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<AuraCloseSkillEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
