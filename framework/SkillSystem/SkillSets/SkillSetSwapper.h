#pragma once

#include "framework/SkillSystem/SkillSets/SkillSet.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

class EntityCaster;
class Skill;

// The three skill sets of a player and the swap between them, for a controller to derive from beside
// its component base. The controller says how a skill is asked for (CheckAndExecuteSkill: target, cast
// request, cast) and which caster casts; it calls StartSkillSets at its first frame and
// CountDownSkillSetSwap every frame, asks for ActiveSkillSet().AutoSkills each frame, and swaps on input:
//
//     class PlayerController : public EntityController, public SkillSetSwapper { ... };
//     static void Reflect(Engine::TypeBuilder<PlayerController>& t) { ReflectSkillSets(t); ... }
//     if (keyTwoWentDown) SwapPlayerSkillSet(2);
//
// A swap is refused while the swap cooldown runs. Otherwise the active set's swap-out skills are asked
// for, the set of the index (1, 2 or 3; any other index keeps the active set) becomes active, its auto
// skills' cooldowns are cleared, the swap cooldown starts and the new set's swap skills are asked for.
class SkillSetSwapper {
public:
    SkillSet _skillSet1;
    SkillSet _skillSet2;
    SkillSet _skillSet3;
    // Seconds between two swaps.
    float _swapCdMax = 0.0f;
    // The index of the last swap.
    int _skillSetIndex = 0;
    // Seconds before the next swap may happen; runs below zero freely.
    float _swapCd = 0.0f;

    virtual ~SkillSetSwapper() = default;

    // The set in use: empty until the first swap.
    SkillSet& ActiveSkillSet();
    // Whether the swap happened (false while the swap cooldown runs). Logs "Switching to SkillSet: " and
    // the index.
    bool SwapPlayerSkillSet(int skillSetIndex);

    // Registers the authored fields of the sets on the controller's type.
    template <class T>
    static void ReflectSkillSets(Engine::TypeBuilder<T>& t) {
        t.Field("_skillSet1", &T::_skillSet1);
        t.Field("_skillSet2", &T::_skillSet2);
        t.Field("_skillSet3", &T::_skillSet3);
        t.Field("_swapCdMax", &T::_swapCdMax);
    }

protected:
    // The first frame: an empty active set, then a swap to set 1 that leaves no swap cooldown behind.
    void StartSkillSets();
    void CountDownSkillSetSwap(float deltaTime) { _swapCd -= deltaTime; }

    // Asks for the skill as the controller does every frame (an absent skill is ignored).
    virtual void CheckAndExecuteSkill(Skill* skill) = 0;
    // The caster whose own copies of the sets' skills the swap resets; null without one.
    virtual EntityCaster* SkillSetCaster() const = 0;

private:
    SkillSet m_emptySkillSet;
    // 0: the empty set; 1 to 3: _skillSet1 to _skillSet3.
    int m_activeSet = 0;
};

} // namespace Tallowmere::EntityNamespace
