#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class Skill;

// One of a player's selectable sets of skills (SkillSetSwapper): the skills asked for every frame while
// the set is active, those cast when it becomes active, and those cast when it is left.
struct SkillSet {
    std::vector<Engine::Ref<Skill>> AutoSkills;
    std::vector<Engine::Ref<Skill>> SwapSkills;
    std::vector<Engine::Ref<Skill>> SwapOutSkills;

    static void Reflect(Engine::TypeBuilder<SkillSet>& t);
};

} // namespace Tallowmere::EntityNamespace
