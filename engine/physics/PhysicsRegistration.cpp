#include "engine/physics/PhysicsRegistration.h"

#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

namespace Tallowmere::Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.RegisterEnum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                                {"Acceleration", ForceMode::Acceleration},
                                                {"Impulse", ForceMode::Impulse},
                                                {"VelocityChange", ForceMode::VelocityChange}});
    types.RegisterEnum<RigidbodyInterpolation>("RigidbodyInterpolation",
                                               {{"None", RigidbodyInterpolation::None},
                                                {"Interpolate", RigidbodyInterpolation::Interpolate},
                                                {"Extrapolate", RigidbodyInterpolation::Extrapolate}});
    types.RegisterEnum<CollisionDetection>(
        "CollisionDetection",
        {{"Discrete", CollisionDetection::Discrete}, {"Continuous", CollisionDetection::Continuous}});
    types.RegisterEnum<QueryTriggerInteraction>("QueryTriggerInteraction",
                                                {{"UseGlobal", QueryTriggerInteraction::UseGlobal},
                                                 {"Ignore", QueryTriggerInteraction::Ignore},
                                                 {"Collide", QueryTriggerInteraction::Collide}});
    types.RegisterEnum<PhysicMaterialCombine>("PhysicMaterialCombine",
                                              {{"Average", PhysicMaterialCombine::Average},
                                               {"Minimum", PhysicMaterialCombine::Minimum},
                                               {"Multiply", PhysicMaterialCombine::Multiply},
                                               {"Maximum", PhysicMaterialCombine::Maximum}});
    types.RegisterEnum<RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", RigidbodyType2D::Dynamic},
                                                            {"Kinematic", RigidbodyType2D::Kinematic},
                                                            {"Static", RigidbodyType2D::Static}});
    types.RegisterEnum<ForceMode2D>("ForceMode2D",
                                    {{"Force", ForceMode2D::Force}, {"Impulse", ForceMode2D::Impulse}});
    types.RegisterEnum<CollisionDetection2D>(
        "CollisionDetection2D",
        {{"Discrete", CollisionDetection2D::Discrete}, {"Continuous", CollisionDetection2D::Continuous}});

    types.Register<JointLimits>();
    types.Register<LayerCollisionPair>();

    types.Register<PhysicMaterial, DataAsset>();
    types.Register<PhysicsMaterial2D, DataAsset>();

    types.Register<Rigidbody, Component>();
    types.Register<Collider, Component>();
    types.Register<BoxCollider, Collider>();
    types.Register<SphereCollider, Collider>();
    types.Register<CapsuleCollider, Collider>();
    types.Register<MeshCollider, Collider>();
    types.Register<Joint, Component>();
    types.Register<HingeJoint, Joint>();
    types.Register<CharacterJoint, Joint>();

    types.Register<Rigidbody2D, Component>();
    types.Register<Collider2D, Component>();
    types.Register<BoxCollider2D, Collider2D>();
    types.Register<CircleCollider2D, Collider2D>();
    types.Register<PolygonCollider2D, Collider2D>();

    types.Register<PhysicsSettings, Component>();
}

} // namespace Tallowmere::Engine
