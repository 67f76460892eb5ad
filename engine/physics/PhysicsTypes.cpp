/*
 * Connects the physics types to the content system: what can be read or written, under which key,
 * and through which member. RegisterPhysicsTypes is the entry point; it hands enumerations and
 * small records to the registry with their names and fields inline, and classes by type and base,
 * with their members listed in the Reflect functions. Rigidbody constraints take another path:
 * their codec calls the read and write functions here, which share one name table, so a name added
 * there works in both directions. The string keys are the content format, so renaming one changes
 * what existing content must say.
 */
#include "engine/physics/PhysicsTypes.h"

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
#include "engine/physics/PhysicsCodecs.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

#include <utility>

namespace Tallowmere::Engine {

namespace {

using C = RigidbodyConstraints;
// Combined names first, so that writing picks them.
constexpr std::pair<const char*, C> kConstraintNames[] = {
    {"FreezeAll", C::FreezeAll},
    {"FreezePosition", C::FreezePosition},
    {"FreezeRotation", C::FreezeRotation},
    {"FreezePositionX", C::FreezePositionX},
    {"FreezePositionY", C::FreezePositionY},
    {"FreezePositionZ", C::FreezePositionZ},
    {"FreezeRotationX", C::FreezeRotationX},
    {"FreezeRotationY", C::FreezeRotationY},
    {"FreezeRotationZ", C::FreezeRotationZ},
    {"None", C::None},
};

// Scans the table for an exact, case-sensitive match: "freezeall" is not found. On a miss `out`
// keeps its value.
bool ConstraintNamed(const std::string& name, C& out) {
    for (const auto& [n, value] : kConstraintNames) {
        if (name == n) {
            out = value;
            return true;
        }
    }
    return false;
}

} // namespace

namespace PhysicsDetail {

// Accepts a single name or an array of names; anything else, a number included, is reported
// through ctx. `out` is written only on success, so a failed read leaves the caller's earlier
// value in place.
bool ReadConstraints(const Json& j, RigidbodyConstraints& out, ReadContext& ctx) {
    const TypeRegistry& types = ctx.Types();
    C value = C::None;
    if (JsonAccess::IsString(j)) {
        if (ConstraintNamed(JsonAccess::StringOf(j), value)) {
            out = value;
            return true;
        }
        return ctx.Expected(Codec<RigidbodyConstraints>::Describe(types), j);
    }
    // Past this point j is an array. An empty one runs no passes below and succeeds with None.
    if (!JsonAccess::IsArray(j)) return ctx.Expected(Codec<RigidbodyConstraints>::Describe(types), j);
    bool ok = true;
    for (size_t i = 0; i < JsonAccess::SizeOf(j); ++i) {
        // A named local, so the scope for index i lasts until the end of the pass and is still
        // open when a bad element is reported below.
        ReadScope scope(ctx, i);
        const Json& item = JsonAccess::ElementAt(j, i);
        C flag = C::None;
        if (JsonAccess::IsString(item) && ConstraintNamed(JsonAccess::StringOf(item), flag)) {
            // OR makes order and repeats harmless: "FreezePositionY" (4) with "FreezeRotation"
            // (112) gives 116, and naming "FreezeRotationX" (16) as well still gives 116.
            value = value | flag;
        } else {
            // The loop goes on after a bad element, so one read reports every wrong entry instead
            // of just the first. A nested array counts as wrong too, since elements must be
            // strings.
            ctx.Expected("a constraint name", item);
            ok = false;
        }
    }
    // All or nothing: ["FreezePositionY", "Oops"] returns false without storing the 4 gathered so
    // far.
    if (ok) out = value;
    return ok;
}

// Writes the shortest form that ReadConstraints takes back: one name when the value equals a table
// entry, otherwise an array of single-axis names.
void WriteConstraints(RigidbodyConstraints value, Json& j) {
    // Tests equality, not HasFlag: every value contains the zero bits of None, and FreezeAll
    // contains each of the other entries. A value of 0 is written as "None" here and never reaches
    // the array.
    for (const auto& [name, flags] : kConstraintNames) {
        if (value == flags) {
            JsonAccess::SetString(j, name);
            return;
        }
    }
    JsonAccess::MakeArray(j);
    for (const auto& [name, flags] : kConstraintNames) {
        // Keeps entries with exactly one bit set. FreezePosition is 14, and 14 & 13 is 12, so it
        // is skipped; FreezePositionY is 4, and 4 & 3 is 0, so it stays. None needs its own test
        // because 0 passes the bit trick and HasFlag. A value of 116 therefore becomes
        // FreezePositionY and the three rotation axes, which read back as 116.
        const auto bits = static_cast<uint32_t>(flags);
        if ((bits & (bits - 1)) == 0 && bits != 0 && HasFlag(value, flags))
            JsonAccess::SetString(JsonAccess::Append(j), name);
    }
}

} // namespace PhysicsDetail

// Plain members are bound directly, so no setter runs when one of them is stored.
void PhysicMaterial::Reflect(TypeBuilder<PhysicMaterial>& t) {
    t.Field("friction", &PhysicMaterial::friction);
    t.Field("bounciness", &PhysicMaterial::bounciness);
    t.Field("frictionCombine", &PhysicMaterial::frictionCombine);
    t.Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

// There are no combine modes to list, as 2D contacts use a fixed rule: frictions 0.4 and 0.1 give
// sqrt(0.04) = 0.2, and bouncinesses 0 and 0.5 give 0.5.
void PhysicsMaterial2D::Reflect(TypeBuilder<PhysicsMaterial2D>& t) {
    t.Field("friction", &PhysicsMaterial2D::friction);
    t.Field("bounciness", &PhysicsMaterial2D::bounciness);
}

// Bound through getter and setter pairs instead of members, so a new setting needs both accessors
// before it can be listed here.
void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
    t.Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag);
    t.Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag);
    t.Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity);
    t.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic);
    t.Property("interpolation", &Rigidbody::Interpolation, &Rigidbody::SetInterpolation);
    t.Property("collisionDetectionMode", &Rigidbody::CollisionDetectionMode,
               &Rigidbody::SetCollisionDetectionMode);
    // The value type has its own codec, so this key takes a name or a list of names. That codec
    // must be visible here, which is why PhysicsCodecs.h is included.
    t.Property("constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints);
    t.Property("maxAngularVelocity", &Rigidbody::MaxAngularVelocity, &Rigidbody::SetMaxAngularVelocity);
    t.Property("sleepThreshold", &Rigidbody::SleepThreshold, &Rigidbody::SetSleepThreshold);
    t.Method("WakeUp", &Rigidbody::WakeUp);
    t.Method("Sleep", &Rigidbody::Sleep);
    // The same setter serves the isKinematic property above; here it is also listed as a method
    // under its own name, as is SetUseGravity.
    t.Method("SetIsKinematic", &Rigidbody::SetIsKinematic);
    t.Method("SetUseGravity", &Rigidbody::SetUseGravity);
}

// Holds what the collider shapes have in common. Their own Reflect functions list just the shape's
// measures, and registration names Collider as their base.
void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
    t.Property("center", &Collider::Center, &Collider::SetCenter);
    // The key differs from the accessor names: content says sharedMaterial, while the code goes
    // through MaterialRef and SetMaterialRef.
    t.Property("sharedMaterial", &Collider::MaterialRef, &Collider::SetMaterialRef);
    t.Method("SetIsTrigger", &Collider::SetIsTrigger);
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    t.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    t.Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
    t.Property("points", &MeshCollider::Points, &MeshCollider::SetPoints);
}

// The part shared by hinge and character joints, each of which adds its own limits below.
void Joint::Reflect(TypeBuilder<Joint>& t) {
    t.Property("connectedBody", &Joint::ConnectedBodyRef, &Joint::SetConnectedBodyRef);
    t.Property("anchor", &Joint::Anchor, &Joint::SetAnchor);
    t.Property("axis", &Joint::Axis, &Joint::SetAxis);
    t.Property("enableCollision", &Joint::EnableCollision, &Joint::SetEnableCollision);
}

void HingeJoint::Reflect(TypeBuilder<HingeJoint>& t) {
    t.Property("useLimits", &HingeJoint::UseLimits, &HingeJoint::SetUseLimits);
    // The value is a record, whose min and max keys are described in RegisterPhysicsTypes.
    t.Property("limits", &HingeJoint::Limits, &HingeJoint::SetLimits);
}

void CharacterJoint::Reflect(TypeBuilder<CharacterJoint>& t) {
    t.Property("swingAxis", &CharacterJoint::SwingAxis, &CharacterJoint::SetSwingAxis);
    t.Property("twistLimit", &CharacterJoint::TwistLimit, &CharacterJoint::SetTwistLimit);
    t.Property("swing1Limit", &CharacterJoint::Swing1Limit, &CharacterJoint::SetSwing1Limit);
    t.Property("swing2Limit", &CharacterJoint::Swing2Limit, &CharacterJoint::SetSwing2Limit);
}

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Property("bodyType", &Rigidbody2D::BodyType, &Rigidbody2D::SetBodyType);
    t.Property("mass", &Rigidbody2D::Mass, &Rigidbody2D::SetMass);
    t.Property("drag", &Rigidbody2D::Drag, &Rigidbody2D::SetDrag);
    t.Property("angularDrag", &Rigidbody2D::AngularDrag, &Rigidbody2D::SetAngularDrag);
    t.Property("gravityScale", &Rigidbody2D::GravityScale, &Rigidbody2D::SetGravityScale);
    // A single switch, since a body in the x-y plane has one rotation axis; the 3D body needs
    // constraint flags for its three.
    t.Property("freezeRotation", &Rigidbody2D::FreezeRotation, &Rigidbody2D::SetFreezeRotation);
    t.Property("collisionDetectionMode", &Rigidbody2D::CollisionDetectionMode,
               &Rigidbody2D::SetCollisionDetectionMode);
    t.Method("WakeUp", &Rigidbody2D::WakeUp);
    t.Method("Sleep", &Rigidbody2D::Sleep);
    t.Method("SetGravityScale", &Rigidbody2D::SetGravityScale);
}

// The 2D counterpart of Collider, with the shift keyed as offset where 3D colliders use center.
void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger);
    t.Property("offset", &Collider2D::Offset, &Collider2D::SetOffset);
    t.Property("sharedMaterial", &Collider2D::MaterialRef, &Collider2D::SetMaterialRef);
    t.Method("SetIsTrigger", &Collider2D::SetIsTrigger);
}

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
    t.Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
    t.Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    t.Property("points", &PolygonCollider2D::Points, &PolygonCollider2D::SetPoints);
}

// These are plain fields, so storing one does not touch Physics or Physics2D. The values take
// effect when the component is enabled or Apply runs.
void PhysicsSettings::Reflect(TypeBuilder<PhysicsSettings>& t) {
    t.Field("gravity", &PhysicsSettings::gravity);
    t.Field("gravity2D", &PhysicsSettings::gravity2D);
    t.Field("reuseCollisionCallbacks", &PhysicsSettings::reuseCollisionCallbacks);
    t.Field("autoSyncTransforms", &PhysicsSettings::autoSyncTransforms);
    t.Field("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers);
    t.Field("queriesHitTriggers2D", &PhysicsSettings::queriesHitTriggers2D);
    t.Field("ignoredLayerCollisions", &PhysicsSettings::ignoredLayerCollisions);
    // Lets values changed after enabling be put into effect without disabling and enabling the
    // component again.
    t.Method("Apply", &PhysicsSettings::Apply);
}

// Goes from enumerations and records to the classes that use them, and lists each base before the
// types derived from it. Keep that order when adding a type.
void RegisterPhysicsTypes(TypeRegistry& types) {
    // RigidbodyConstraints is absent from these enumerations because its values combine, which a
    // single enumerator name cannot express; its codec handles it instead.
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

    // The two records get their fields from a lambda here, whereas the classes further down are
    // registered without one and have a Reflect function.
    types.Register<JointLimits>("JointLimits", [](TypeBuilder<JointLimits>& t) {
        t.Field("min", &JointLimits::min);
        t.Field("max", &JointLimits::max);
    });
    types.Register<LayerCollisionPair>("LayerCollisionPair", [](TypeBuilder<LayerCollisionPair>& t) {
        // AsLayer goes with an int that content may give as a layer name, such as "Enemy". Both
        // layers are required because an omitted one would keep its default of 0 and turn off
        // collisions with layer 0.
        t.Field("layer1", &LayerCollisionPair::layer1).AsLayer().Required();
        t.Field("layer2", &LayerCollisionPair::layer2).AsLayer().Required();
    });

    // Materials derive from DataAsset, not Component: they are shared assets that colliders refer
    // to, not parts of an object.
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
