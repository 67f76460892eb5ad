#include "framework/Entity/Controllers/PlayerInputsOstrand.h"

#include "framework/Entity/Controllers/PlayerAnimation.h"
#include "framework/Entity/Controllers/PlayerControllerOstrand.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"

namespace Tallowmere::EntityNamespace {

using Engine::Input;
using Engine::Key;

void PlayerInputsOstrand::Reflect(Engine::TypeBuilder<PlayerInputsOstrand>& t) {
    (void)t;
}

void PlayerInputsOstrand::Awake() {
    _playerControllerOstrand = GetComponent<PlayerControllerOstrand>();
    _playerAnimations = GetComponent<PlayerAnimation>();
    Engine::Log::Info(Engine::Text::Format("{0}", _playerControllerOstrand.Get()), this);
}

void PlayerInputsOstrand::Update() {
    if (_playerControllerOstrand) {
        if (Input::GetKeyDown(Key::Alpha3))
            _playerControllerOstrand->SwapPlayerSkillSet(3);
        else if (Input::GetKeyDown(Key::Alpha2))
            _playerControllerOstrand->SwapPlayerSkillSet(2);
        else if (Input::GetKeyDown(Key::Alpha1))
            _playerControllerOstrand->SwapPlayerSkillSet(1);
    }
    Engine::Vector2 v{0.0f};
    if (Input::GetKey(Key::A)) v += Engine::Vector2(-1.0f, 0.0f);
    if (Input::GetKey(Key::D)) v += Engine::Vector2(1.0f, 0.0f);
    if (Input::GetKey(Key::W)) v += Engine::Vector2(0.0f, 1.0f);
    if (Input::GetKey(Key::S)) v += Engine::Vector2(0.0f, -1.0f);
    if (Engine::Vec::SqrMagnitude(v) < 1e-10f) return;
    const Engine::Vector2 n = Engine::Vec::Normalized(v);
    if (_playerControllerOstrand) _playerControllerOstrand->Move({n.x, n.y, 0.0f}, Engine::Time::DeltaTime());
    if (_playerAnimations) _playerAnimations->SetMoveVec(n);
}

} // namespace Tallowmere::EntityNamespace
