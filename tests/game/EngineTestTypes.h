#pragma once
// The engine components that the enemy and coin tests copy with Instantiate or write in content: bodies,
// colliders, joints and animators. The engine libraries do not register their components for content
// yet; until they do, the tests register the few fields they need, leaving any registration that exists
// as it is. The game's own types come with RegisterGameTypes.

#include "game/GameTypes.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Tallowmere::Testing {

inline void RegisterEngineTestTypes(Engine::TypeRegistry& types) {
    using namespace Engine;
    if (!types.Find<Collider>())
        types.Register<Collider, Component>("Collider", [](TypeBuilder<Collider>& t) {
            t.Abstract();
            t.Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
            t.Property("center", &Collider::Center, &Collider::SetCenter);
        });
    if (!types.Find<BoxCollider>())
        types.Register<BoxCollider, Collider>("BoxCollider", [](TypeBuilder<BoxCollider>& t) {
            t.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
        });
    if (!types.Find<SphereCollider>())
        types.Register<SphereCollider, Collider>("SphereCollider", [](TypeBuilder<SphereCollider>& t) {
            t.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
        });
    if (!types.Find<CapsuleCollider>())
        types.Register<CapsuleCollider, Collider>("CapsuleCollider", [](TypeBuilder<CapsuleCollider>& t) {
            t.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
            t.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
        });
    if (!types.Find<Rigidbody>())
        types.Register<Rigidbody, Component>("Rigidbody", [](TypeBuilder<Rigidbody>& t) {
            t.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
            t.Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity);
            t.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic);
            t.Property("freezeRotation", &Rigidbody::FreezeRotation, &Rigidbody::SetFreezeRotation);
        });
    if (!types.Find<Joint>())
        types.Register<Joint, Component>("Joint", [](TypeBuilder<Joint>& t) {
            t.Abstract();
            t.Property("anchor", &Joint::Anchor, &Joint::SetAnchor);
            t.Property("axis", &Joint::Axis, &Joint::SetAxis);
        });
    if (!types.Find<CharacterJoint>()) types.Register<CharacterJoint, Joint>("CharacterJoint");
    if (!types.Find<Animator>()) types.Register<Animator, Component>("Animator");
    Game::RegisterGameTypes(types);
}

} // namespace Tallowmere::Testing
