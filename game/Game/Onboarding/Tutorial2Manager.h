#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Onboarding/OnboardingObject.h"

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class GameObject;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// The "shoot the barrel" text of the second tutorial level: shown while switched on (from level started
// unless told otherwise), hidden when switched off and when the level is finished.
class Tutorial2Manager : public OnboardingObject {
public:
    Engine::Ref<Engine::GameObject> shootBarrelText;

    void EnableOnboarding() override;
    void DisableOnboarding() override;

    static void Reflect(Engine::TypeBuilder<Tutorial2Manager>& t);

private:
    void SetTextActive(bool active);

    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
