#pragma once
// The keyboard player's controller: it keeps a main target (the closest enemy, chosen again once the
// target is farther than _mainTargetMaxDistance or gone), turns the body's look towards it, and places
// the target marker on it. Movement comes from PlayerInputsOstrand through Move.

#include "framework/Entity/Controllers/EntityController.h"

namespace Tallowmere::Engine {
class SpriteRenderer;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {

class PlayerAnimation;

class PlayerControllerOstrand : public EntityController {
public:
    float _swapCdMax = 0.0f;
    int _skillSetIndex = 0;
    // The marker placed on the main target; optional.
    Engine::Ref<Engine::Transform> _mainTargetIndicatorTransform;
    float _indicatorFollowSpeed = 3.0f;
    float _mainTargetMaxDistance = 5.0f;

    float SwapCooldown() const { return _swapCd; }

    void Start() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<PlayerControllerOstrand>& t);

protected:
    float _swapCd = 0.0f;
    Engine::Ref<Engine::SpriteRenderer> _mainTargetIndicatorSpriteRenderer;
    Engine::Ref<PlayerAnimation> _playerAnimations;

private:
    void ChooseMainTarget();
};

} // namespace Tallowmere::EntityNamespace
