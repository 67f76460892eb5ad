#pragma once
// Where the player is, for everything that chases or aims at it: the component sits on the player and
// writes its position into the class-wide PlayerWorldPos each frame. With no player the value stays
// where the last player left it (the origin at start).
//
//     Vector3 toPlayer = PlayerGlobalVariables::PlayerWorldPos - transform()->Position();

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {

class PlayerGlobalVariables : public Engine::Component {
public:
    static inline Engine::Vector3 PlayerWorldPos{0.0f};
    // PlayerWorldPos on the gameplay plane.
    static Engine::Vector2 PlayerPos();

    void Awake() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<PlayerGlobalVariables>& t);

private:
    Engine::Ref<Engine::Transform> _transform;
};

} // namespace Tallowmere::EntityNamespace
