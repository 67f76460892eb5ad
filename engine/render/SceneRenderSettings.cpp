#include "engine/render/SceneRenderSettings.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void SceneRenderSettings::Reflect(TypeBuilder<SceneRenderSettings>& t) {
    t.Field("settings", &SceneRenderSettings::settings);
    t.Method("Apply", &SceneRenderSettings::Apply);
}

} // namespace Tallowmere::Engine
