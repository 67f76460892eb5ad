#pragma once
// Feeds an eight-way animation (a blend over the move direction) from a move vector: each frame every
// listed animator gets the vector's y under VerticalFlag and its x under HorizontalFlag (an empty name is
// skipped). Whoever moves the object sets the vector: an enemy controller, a projectile throw.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Animator;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {

class Default8WayAnimationController : public Engine::Component {
public:
    std::string VerticalFlag;
    std::string HorizontalFlag;
    std::vector<Engine::Ref<Engine::Animator>> _animators;

    void SetMoveVec(Engine::Vector2 v) { _moveVector = v; }
    Engine::Vector2 MoveVec() const { return _moveVector; }

    void Update() override;

    static void Reflect(Engine::TypeBuilder<Default8WayAnimationController>& t);

private:
    Engine::Vector2 _moveVector{0.0f};
};

} // namespace Tallowmere::EntityNamespace
