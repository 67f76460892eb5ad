#pragma once
// Feeds the player's two animators: the body looks along the look vector (towards the main target), the
// feet walk along the move vector. Each frame the body animator gets the look vector under
// BodyVerticalFlag (y) and BodyHorizontalFlag (x), the feet animator the move vector under
// FeetVerticalFlag and FeetHorizontalFlag; an empty name is skipped. The player controller and its input
// set the vectors.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Animator;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {

class PlayerAnimation : public Engine::Component {
public:
    std::string BodyVerticalFlag;
    std::string BodyHorizontalFlag;
    std::string FeetVerticalFlag;
    std::string FeetHorizontalFlag;
    Engine::Ref<Engine::Animator> _animatorBody;
    Engine::Ref<Engine::Animator> _animatorFeet;

    void SetLookVec(Engine::Vector2 v) { _lookVector = v; }
    void SetMoveVec(Engine::Vector2 v) { _moveVector = v; }
    Engine::Vector2 LookVec() const { return _lookVector; }
    Engine::Vector2 MoveVec() const { return _moveVector; }

    void Update() override;

    static void Reflect(Engine::TypeBuilder<PlayerAnimation>& t);

private:
    Engine::Vector2 _lookVector{0.0f};
    Engine::Vector2 _moveVector{0.0f};
};

} // namespace Tallowmere::EntityNamespace
