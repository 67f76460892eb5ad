#pragma once
// A scene's look as content: when enabled it makes its settings the current RenderSettings (sky material,
// hemisphere ambient, fog, shadow distance and map size). Put one in the main scene and one in each
// level template that has its own sky; the last one enabled wins. Disabling it changes nothing back.
//
//   {"$type": "SceneRenderSettings", "settings": {"skybox": "materials/dusk-sky.json",
//                                                 "ambientSkyColor": "#9EADC7", "fog": true}}

#include "engine/core/Component.h"
#include "engine/render/RenderSettings.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class SceneRenderSettings final : public Component {
public:
    RenderSettings settings;

    // Makes these settings the current ones now.
    void Apply() const { RenderSettings::Current() = settings; }

    void OnEnable() override { Apply(); }

    static void Reflect(TypeBuilder<SceneRenderSettings>& t);
};

} // namespace Tallowmere::Engine
