#pragma once

#include "framework/Core/LevelBase.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// A run of level templates played one after another, and the sky shown while any of them is played. An
// authored record inside LevelManager; the groups together make the game's cycle of levels.
struct LevelGroup {
    // Level templates in play order: template files, or scene objects kept inactive as templates. Each
    // carries a LevelBase on its root.
    std::vector<Engine::TemplateRef<LevelBase>> Levels;
    // Made the current sky material whenever a level of this group is loaded; may be empty (the sky
    // stays as it is).
    Engine::Ref<Engine::Material> Skybox;

    int LevelCount() const { return static_cast<int>(Levels.size()); }

    static void Reflect(Engine::TypeBuilder<LevelGroup>& t);
};

} // namespace Tallowmere::Core
