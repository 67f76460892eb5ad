#pragma once

#include "game/Game/Screens/Upgrades/UpgradeGuiDisplay.h"

#include "framework/UpgradeSystem/Upgrade.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Sample view: the list of an upgrade's stages, one UpgradeGuiDisplay row each under _listParent. Rows
// of an earlier call stay. Not used by the game's own screens.
class UpgradeGuiDisplayParent final : public Engine::Component {
public:
    Engine::Ref<Engine::UIText> _titleLabel;
    Engine::Ref<Engine::Transform> _listParent;
    Engine::TemplateRef<UpgradeGuiDisplay> _rowTemplate;

    void DisplayStages(UpgradeSystem::Upgrade* upgrade);

    static void Reflect(Engine::TypeBuilder<UpgradeGuiDisplayParent>& t);
};

} // namespace Tallowmere::Game
