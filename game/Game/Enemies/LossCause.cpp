#include "game/Game/Enemies/LossCause.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace Tallowmere::Game {

void LossCause::Reflect(Engine::TypeBuilder<LossCause>& t) {
    t.Field("message", &LossCause::message);
}

std::string LossCause::For(const Engine::Collider* collider, const std::string& fallback) {
    const LossCause* cause = collider ? collider->GetComponentInParent<LossCause>() : nullptr;
    return cause && !cause->message.empty() ? cause->message : fallback;
}

} // namespace Tallowmere::Game
