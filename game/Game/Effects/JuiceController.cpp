#include "game/Game/Effects/JuiceController.h"

#include "framework/Core/Juice/JuiceManager.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void JuiceController::Reflect(Engine::TypeBuilder<JuiceController>& t) {
    t.Field("onEnableJuice", &JuiceController::onEnableJuice);
    t.Method("Run", &JuiceController::Run);
}

using namespace Engine;

void JuiceController::OnEnable() {
    if (Transform* target = onEnableJuice.TargetTransform.Get()) {
        startPos = target->Position();
        startScale = target->LocalScale();
    }
    onEnableJuice.Run();
}

void JuiceController::OnDisable() {
    // Also runs when the component is destroyed, so the juice never outlives it.
    if (Core::JuiceManager::I) onEnableJuice.Stop();
    if (Transform* target = onEnableJuice.TargetTransform.Get()) {
        target->SetPosition(startPos);
        target->SetLocalScale(startScale);
    }
}

void JuiceController::Run() {
    onEnableJuice.Run();
}

} // namespace Tallowmere::Game
