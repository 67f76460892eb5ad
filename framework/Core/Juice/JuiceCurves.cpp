#include "framework/Core/Juice/JuiceCurves.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void JuiceCurves::Reflect(Engine::TypeBuilder<JuiceCurves>& t) {
    t.Field("EffectsPosition", &JuiceCurves::EffectsPosition);
    t.Field("XPosCurve", &JuiceCurves::XPosCurve);
    t.Field("YPosCurve", &JuiceCurves::YPosCurve);
    t.Field("ZPosCurve", &JuiceCurves::ZPosCurve);
    t.Field("EffectsScale", &JuiceCurves::EffectsScale);
    t.Field("XScaleCurve", &JuiceCurves::XScaleCurve);
    t.Field("YScaleCurve", &JuiceCurves::YScaleCurve);
    t.Field("ZScaleCurve", &JuiceCurves::ZScaleCurve);
    t.Field("EffectsRotation", &JuiceCurves::EffectsRotation);
    t.Field("XRotationCurve", &JuiceCurves::XRotationCurve);
    t.Field("YRotationCurve", &JuiceCurves::YRotationCurve);
    t.Field("ZRotationCurve", &JuiceCurves::ZRotationCurve);
}

} // namespace Tallowmere::Core
