#include "game/Game/Enemies/Coin.h"

#include "game/Game/Enemies/ClearBossesCondition.h"
#include "game/Game/Enemies/ClearEnemiesCondition.h"
#include "game/Game/Enemies/CoinWorth.h"
#include "game/Game/Screens/CoinHUD.h"

#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"

namespace Tallowmere::Game {

void Coin::Reflect(Engine::TypeBuilder<Coin>& t) {
    t.Field("collectTime", &Coin::collectTime);
    t.Field("_rb", &Coin::_rb);
    t.Field("Amount", &Coin::Amount);
    t.Field("_r", &Coin::_r);
    t.Method("ReadyToCollect", &Coin::ReadyToCollect);
    t.Method("Earn", &Coin::Earn);
}

using Engine::Random;
using Engine::Vector3;

void Coin::Awake() {
    ClearEnemiesCondition::OnAnyConditionIsMet.Add(this, &Coin::ReadyToCollect);
    ClearBossesCondition::OnAnyConditionIsMet.Add(this, &Coin::ReadyToCollect);
}

void Coin::OnDestroy() {
    ClearEnemiesCondition::OnAnyConditionIsMet.Remove(this, &Coin::ReadyToCollect);
    ClearBossesCondition::OnAnyConditionIsMet.Remove(this, &Coin::ReadyToCollect);
}

void Coin::ReadyToCollect() {
    _isConditionMet = true;
}

void Coin::FixedUpdate() {
    if (_isBeingCollected || !_isConditionMet) return;
    _startingPos = transform()->Position();
    _isBeingCollected = true;
    flyPos = CalculateFlyPos();
    if (_rb) _rb->SetVelocity(Vector3(0.0f));
    const float a = Random::Range(-1.0f, 1.0f);
    const float b = Random::Range(-1.0f, 1.0f);
    const float c = Random::Range(-1.0f, 1.0f);
    angularVel = Vector3(a, b, c) * Random::Range(5.0f, 6.0f);
    StartSequence(Collect());
}

Engine::Sequence Coin::Collect() {
    const bool hasBody =
        m_missing.Check(static_cast<bool>(_rb), *this, "_rb", "it is earned without flying to the counter");
    if (hasBody) {
        // The moves carry the coin; gravity would pull it off the path between two of them.
        _rb->SetUseGravity(false);
        _rb->SetVelocity(Vector3(0.0f));
        _rb->SetAngularVelocity(angularVel);
    }
    float t = 0.0f;
    while (t < 1.0f) {
        t = collectTime > 0.0f ? t + Engine::Time::DeltaTime() / collectTime : 1.0f;
        if (_rb) {
            _rb->SetVelocity(Vector3(0.0f));
            _rb->MovePosition(_startingPos + (CalculateFlyPos() - _startingPos) * Engine::Mathf::Clamp01(t));
        }
        co_await Engine::WaitFrame{};
    }
    Earn();
}

Vector3 Coin::CalculateFlyPos() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!m_missing.Check(camera != nullptr, *this, "main camera", "it is earned where it lies"))
        return transform()->Position();
    const float distance = Engine::Vec::Distance(transform()->Position(), camera->transform()->Position());
    return camera->ScreenToWorldPoint(Vector3(CoinHUD::Position.x, CoinHUD::Position.y, distance));
}

void Coin::Earn() {
    if (m_missing.Check(static_cast<bool>(Core::GameResourceHolder::I), *this, "coin holder",
                        "its worth is lost")) {
        _resource = Core::GameResourceHolder::I->GetResourceInt(Core::GameResourceHolder::kCoinResource);
        if (_resource) _resource->TryEarn(CoinWorth::Evaluate(Amount));
    }
    Engine::Haptics::Play(Engine::HapticKind::SoftImpact);
    _isEarned = true;
    Engine::Object::Destroy(gameObject());
}

} // namespace Tallowmere::Game
