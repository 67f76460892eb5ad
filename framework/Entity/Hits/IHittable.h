#pragma once

namespace Tallowmere::EntityNamespace {

class Hitter;

// Anything a Hitter (a projectile, an aura) can hit on contact. OnHit applies the hitter's record and
// returns the health change (positive for healing); OnHitterExit is told when the hitter stops touching,
// so that a status it applied with RemoveStatusOnExit ends.
class IHittable {
public:
    virtual float OnHit(Hitter& hitter) = 0;
    virtual float OnHitterExit(Hitter& hitter) = 0;

protected:
    ~IHittable() = default;
};

} // namespace Tallowmere::EntityNamespace
