#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Curve.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// The curves of a juice: per axis, the absolute local position, local scale and local Euler angle
// (degrees) over the normalised time 0..1 of a run. Only the groups switched on are applied. A shared
// data asset: every juice that names it sees the same curves.
class JuiceCurves final : public Engine::DataAsset {
public:
    bool EffectsPosition = false;
    Engine::Curve XPosCurve = Engine::Curve::Linear(0, 0, 1, 0);
    Engine::Curve YPosCurve = Engine::Curve::Linear(0, 0, 1, 0);
    Engine::Curve ZPosCurve = Engine::Curve::Linear(0, 0, 1, 0);
    bool EffectsScale = false;
    Engine::Curve XScaleCurve = Engine::Curve::Linear(0, 1, 1, 1);
    Engine::Curve YScaleCurve = Engine::Curve::Linear(0, 1, 1, 1);
    Engine::Curve ZScaleCurve = Engine::Curve::Linear(0, 1, 1, 1);
    bool EffectsRotation = false;
    Engine::Curve XRotationCurve = Engine::Curve::Linear(0, 0, 1, 0);
    Engine::Curve YRotationCurve = Engine::Curve::Linear(0, 0, 1, 0);
    Engine::Curve ZRotationCurve = Engine::Curve::Linear(0, 0, 1, 0);

    static void Reflect(Engine::TypeBuilder<JuiceCurves>& t);
};

} // namespace Tallowmere::Core
