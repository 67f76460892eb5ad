#include "engine/render/RenderSettings.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Material.h"

namespace Tallowmere::Engine {

void RenderSettings::Reflect(TypeBuilder<RenderSettings>& t) {
    t.Field("ambientSkyColor", &RenderSettings::ambientSkyColor);
    t.Field("ambientGroundColor", &RenderSettings::ambientGroundColor);
    t.Field("ambientIntensity", &RenderSettings::ambientIntensity);
    t.Field("fog", &RenderSettings::fog);
    t.Field("fogColor", &RenderSettings::fogColor);
    t.Field("fogStart", &RenderSettings::fogStart);
    t.Field("fogEnd", &RenderSettings::fogEnd);
    t.Field("shadowDistance", &RenderSettings::shadowDistance);
    t.Field("shadowMapSize", &RenderSettings::shadowMapSize);
    t.Field("skybox", &RenderSettings::skybox);
}

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::Reset() {
    Current() = RenderSettings{};
}

Material* RenderSettings::Skybox() {
    return Current().skybox.Get();
}

void RenderSettings::SetSkybox(Material* material) {
    Current().skybox = material;
}

} // namespace Tallowmere::Engine
