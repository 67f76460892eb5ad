#pragma once

#include "framework/SkillSystem/InternalSkillTargetPayload.h"
#include "framework/SkillSystem/SkillEffectEvents.h"

#include "engine/content/DataAsset.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class EntityCaster;
class Skill;

// The base of the concrete actions of skills (throw a projectile, hit a circle, dash, buff...): a data
// asset whose EvaluateEffect the skill calls on its tick when the effect's trigger conditions pass. An
// effect raises OnEffectBeforeCast before it acts and OnEffectAfterCast when done (what a completion
// trigger waits for). It keeps no per-cast state but its two flags.
//
// A caster's skill is a copy made with its effects (Skill::DeepCopy), so the flags and events are that
// caster's; an effect asset used as it is shares them with every user. The flags of every effect are
// cleared whenever a level initialises, so a new run never starts with a stale channel or cast flag.
//
// An effect whose authored values cannot work says so when it loads: override AuthoredValuesProblem,
// and the load reports the problem with the file and the place.
class SkillEffect : public Engine::DataAsset {
public:
    bool IsChanneling = false;
    bool IsCasted = false;
    EntityNamespace::SkillEffectEvents SkillEffectEvents;

    SkillEffect();
    ~SkillEffect() override;

    // Called when the skill is given a caster; nothing by default.
    virtual void Initialize(Skill* skill, EntityCaster* caster);
    // Acts for the caster on the payload of the skill's last cast; whether it acted (the skill ignores
    // it).
    virtual bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) = 0;
    // What is wrong with the authored values, or an empty text when nothing is.
    virtual std::string AuthoredValuesProblem() const { return {}; }

    // Clears IsChanneling and IsCasted.
    void ResetRunTimeFlags();
    // The same for every effect that exists (done whenever a level initialises).
    static void ResetAllRunTimeFlags();

    static void Reflect(Engine::TypeBuilder<SkillEffect>& t);

private:
    // The loaded hook: throws std::invalid_argument with AuthoredValuesProblem, so that the load names it.
    void CheckAuthoredValues();
};

} // namespace Tallowmere::EntityNamespace
