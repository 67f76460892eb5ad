/*
 * Keeps one process-wide RenderSettings in a static built on first use; Reset assigns over it, so
 * references taken from Current stay valid.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace Tallowmere::Engine {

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
