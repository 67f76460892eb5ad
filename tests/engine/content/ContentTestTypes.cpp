/*
 * Enters the test types in the global registry, so that "$type" names in test JSON can be
 * resolved. Each base is registered before the types that name it, such as Effect before Burn and
 * Mover before Runner.
 */
#include "tests/engine/content/ContentTestTypes.h"

namespace Tallowmere::Testing {

void RegisterContentTestTypes() {
    TypeRegistry& types = TypeRegistry::Global();
    types.RegisterEnum<Faction>(
        "Faction", {{"Player", Faction::Player}, {"Enemy", Faction::Enemy}, {"Neutral", Faction::Neutral}});
    types.Register<Range>();
    types.Register<Waypoint>();
    types.Register<Effect>();
    types.Register<Burn, Effect>();
    types.Register<Slow, Effect>();
    types.Register<Skill, DataAsset>();
    types.Register<FireSkill, Skill>();
    types.Register<Probe, Component>();
    types.Register<Health, Component>();
    types.Register<Linker, Component>();
    types.Register<Kinds, Component>();
    types.Register<Mover, Component>();
    types.Register<Runner, Mover>();
}

} // namespace Tallowmere::Testing
