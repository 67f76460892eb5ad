#pragma once

#include "framework/Entity/Casting/CasterEventArgs.h"
#include "framework/SkillSystem/InternalSkillTargetPayload.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class Entity;
class Skill;
struct EntityData;

// The companion of an entity that casts skills: it holds the entity's skills, ticks them every frame and
// casts them when its controller asks (CanCast, then TryCast). Hits its skills cause name it as their
// caster. One per casting entity, found by the entity at creation.
//
// Every skill a caster holds is its own: the skills authored in `_availableSkills` (the player's) are
// replaced at creation by copies that the caster owns, and a controller gives its caster a skill asset
// with AddSkillCopy (an enemy's attack). Adding clones the skill's trigger conditions for this caster;
// removing the skill, or the caster's end, stops them listening.
//
//     Skill* attack = entity->EntityCaster->AddSkillCopy(*attackAsset);
//     if (caster->CanCast(attack)) caster->TryCast(attack, payload);
class EntityCaster : public Engine::Component {
public:
    using CasterEvent = Engine::Event<EntityCaster*, const CasterEventArgs*>;

    // The entity on the same object, found at creation.
    Engine::Ref<EntityNamespace::Entity> Entity;
    // The skills, in the order they tick. Authored for the player; filled by AddSkill for enemies.
    std::vector<Engine::Ref<Skill>> _availableSkills;

    // For listeners of skill variants that raise them; nothing in the framework does.
    CasterEvent OnCasterBeforeCast;
    CasterEvent OnCasterSkillCast;
    CasterEvent OnSkillAfterCast;
    CasterEvent OnCasterChannellingStarted;
    CasterEvent OnCasterChannellingEnded;
    CasterEvent OnCasterInterupted;

    ~EntityCaster() override;

    // The entity's data; throws MissingReferenceError without an entity.
    EntityNamespace::EntityData& EntityData() const;

    // Finds the entity, then replaces each authored skill by the caster's own copy and adds it.
    void Awake() override;
    // Ticks every skill, in list order, with the frame's delta.
    void Update() override;
    // Stops the trigger conditions of every skill listening.
    void OnDestroy() override;

    // Takes the skill out of the list and stops its trigger conditions listening.
    virtual void RemoveSkill(Skill* skill);
    // Whether the skill may be cast now: its targeting has something to aim at and its cast conditions
    // pass. Throws std::out_of_range for a targeting type outside TargetingType.
    virtual bool CanCast(Skill* skill);
    // Casts the skill with the payload (Skill::Cast); whether it was cast.
    virtual bool TryCast(Skill* skill, const InternalSkillTargetPayload& payload);

    // Appends the skill, gives it this caster and clones its trigger conditions for it. A skill the
    // caster holds already is not appended twice; its trigger conditions are cloned afresh.
    void AddSkill(Skill* skill);
    // Adds a copy of the skill asset (Skill::DeepCopy) that the caster owns, and returns it.
    Skill* AddSkillCopy(const Skill& asset);
    // A new list holding the caster's skills.
    std::vector<Skill*> GetTempSkillList() const;
    // The skill this caster casts for `skill`: the skill itself when the caster holds it, else the
    // caster's copy of that asset; null when it holds neither. Authored references to a skill asset (a
    // controller's skill sets) reach the caster's own copy through it.
    Skill* GetSkill(const Skill* skill) const;

    static void Reflect(Engine::TypeBuilder<EntityCaster>& t);

protected:
    EntityCaster();

private:
    struct OwnedSkill {
        Engine::Ref<Skill> asset; // what it was copied from
        std::unique_ptr<Skill> copy;
    };
    std::vector<OwnedSkill> m_ownedSkills;
    // The skills as they stood when this frame's ticks began (reused, so ticking allocates nothing).
    std::vector<Engine::Ref<Skill>> m_tickList;
};

} // namespace Tallowmere::EntityNamespace
