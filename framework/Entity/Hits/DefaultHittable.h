#pragma once

#include "framework/Entity/Hits/EntityHittable.h"

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Collider;
class Collider2D;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {

// A hittable for authored contact events: CheckHitter and CheckHitterOnExit apply a hitter's record only
// when the hit is meant for one of the entity's factions (Hitter contact itself tests no faction).
class DefaultHittable : public EntityHittable {
public:
    // Authored with the hittable; its logic does not read them.
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Collider2D> _collider2d;

    using EntityHittable::OnHit;
    using EntityHittable::OnHitterExit;

    // Hits when the entity's factions and the record's TargetFaction share a bit, then always logs
    // "Damage taken: " + the health change (0 when nothing was applied; damage reads negative) + " by "
    // + the name of this hittable's object.
    void CheckHitter(Hitter* hitter);
    // The same faction test, then OnHitterExit.
    void CheckHitterOnExit(Hitter* hitter);

    static void Reflect(Engine::TypeBuilder<DefaultHittable>& t);
};

// A hittable that adds nothing to EntityHittable (for entities that targeting code treats apart).
class UntargetableHittable final : public EntityHittable {};

} // namespace Tallowmere::EntityNamespace
