/*
 * Switches off the one renderer that GetComponent returns; nothing here touches further renderers
 * on the object or on its children.
 */
#include "framework/Core/Utilities/DisableRendererAtStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace Tallowmere::Core {

void DisableRendererAtStart::Start() {
    if (auto* renderer = GetComponent<Engine::Renderer>()) {
        renderer->SetEnabled(false);
        return;
    }
    Engine::Log::Warning("DisableRendererAtStart: " + gameObject()->Name() + " has no renderer");
}

} // namespace Tallowmere::Core
