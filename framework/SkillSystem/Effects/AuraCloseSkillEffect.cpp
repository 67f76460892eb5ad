#include "framework/SkillSystem/Effects/AuraCloseSkillEffect.h"

#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Hits/Hitter.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace Tallowmere::EntityNamespace {

void AuraCloseSkillEffect::Reflect(Engine::TypeBuilder<AuraCloseSkillEffect>& t) {
    t.Field("_auraIdentifier", &AuraCloseSkillEffect::_auraIdentifier);
    t.Field("_amountToDestroy", &AuraCloseSkillEffect::_amountToDestroy);
}

bool AuraCloseSkillEffect::EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    (void)payload;
    if (!caster) return false;
    SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
    std::vector<Hitter*> auras;
    for (Hitter* hitter : caster->GetComponentsInChildren<Hitter>()) {
        const StatusEffect* status = hitter->Properties.StatusEffect.get();
        if (status && status->Identifier == _auraIdentifier) auras.push_back(hitter);
    }
    const size_t count = std::min(auras.size(), static_cast<size_t>(std::max(_amountToDestroy, 0)));
    for (size_t i = count; i-- > 0;)
        Engine::Object::Destroy(auras[i]->gameObject());
    SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
    return true;
}

} // namespace Tallowmere::EntityNamespace
