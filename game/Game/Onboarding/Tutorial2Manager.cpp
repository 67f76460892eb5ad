#include "game/Game/Onboarding/Tutorial2Manager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

void Tutorial2Manager::Reflect(Engine::TypeBuilder<Tutorial2Manager>& t) {
    t.Field("shootBarrelText", &Tutorial2Manager::shootBarrelText);
}

void Tutorial2Manager::EnableOnboarding() {
    SetTextActive(true);
}

void Tutorial2Manager::DisableOnboarding() {
    SetTextActive(false);
}

void Tutorial2Manager::SetTextActive(bool active) {
    if (!shootBarrelText) {
        m_missing.Report(*this, "shootBarrelText", "the text is never shown");
        return;
    }
    shootBarrelText->SetActive(active);
}

} // namespace Tallowmere::Game
