#include "game/Game/Screens/Upgrades/ParticleOnScreen.h"

#include "framework/Core/Helpers/HelperFunctions.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Tallowmere::Game {

void ParticleOnScreen::Reflect(Engine::TypeBuilder<ParticleOnScreen>& t) {
    t.Field("_particleSystem", &ParticleOnScreen::_particleSystem);
    t.Field("_distanceToCamera", &ParticleOnScreen::_distanceToCamera);
    t.Field("_transform", &ParticleOnScreen::_transform);
    t.Method("Play", &ParticleOnScreen::Play);
}

using namespace Engine;

void ParticleOnScreen::Play() {
    Camera* camera = Core::HelperFunctions::Camera();
    if (camera && _transform) {
        const Vector3 screen = _transform->Position();
        _particleSystem->transform()->SetPosition(
            camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, _distanceToCamera)));
    } else if (!camera) {
        Log::Warning("ParticleOnScreen: there is no main camera to place the particles with.", this);
    }
    _particleSystem->Play();
}

} // namespace Tallowmere::Game
