/*
 * Doubles range whenever Awake runs and hands the field to the TypeBuilder as "range".
 */
#include "tests/engine/content/linked/Beacon.h"

namespace Tallowmere::Testing {

void Beacon::Awake() {
    range *= 2;
}

void Beacon::Reflect(Engine::TypeBuilder<Beacon>& t) {
    t.Field("range", &Beacon::range);
}

} // namespace Tallowmere::Testing
