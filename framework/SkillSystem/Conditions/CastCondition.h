#pragma once

#include "engine/content/DataAsset.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class Skill;

// A condition that must hold for a skill to be cast (Skill::CanBeCasted), authored as a data asset and
// shared by every skill that lists it, so it keeps no state of its own. Evaluate answers how ready the
// skill is: 1 or more passes, anything below fails (a cooldown answers the fraction already run down).
class CastCondition : public Engine::DataAsset {
public:
    // The base answers 1 and says that an override is missing.
    virtual float Evaluate(Skill* skill);

    static void Reflect(Engine::TypeBuilder<CastCondition>& t);
};

} // namespace Tallowmere::EntityNamespace
