/*
 * Describes the juice records to the content type registry, so that their members can be found by
 * name. Each registration pairs a string with a pointer to a member, and the registry works
 * through those pairs; no juice object is created or changed here. RegisterJuiceTypes is the
 * single entry point. It goes from the enumerations to the curves asset, the Juice record and the
 * manager, and ends with the morph groups and the MorphAction that holds them. A member that is
 * not listed here stays unknown to the registry.
 */
#include "framework/Core/Juice/JuiceTypes.h"

// The key's codec comes before the registry, which instantiates the codecs of the fields.
#include "framework/Core/Juice/Hash128Codec.h"

#include "framework/Core/Helpers/HashMaker.h"
#include "framework/Core/Juice/Juice.h"
#include "framework/Core/Juice/JuiceCurves.h"
#include "framework/Core/Juice/JuiceManager.h"
#include "framework/Core/Juice/MorphAction.h"

#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"

#include <string>

namespace Tallowmere::Core {

using namespace Engine;

namespace {

// Every MorphSettings<T> is a separate C++ type, so each needs its own registration and its own
// name. The template keeps the field list in one place: a field added here reaches all the
// instantiations at once.
template <class T>
void RegisterMorphSettings(TypeRegistry& types, const std::string& name) {
    types.Register<MorphSettings<T>>(name, [](TypeBuilder<MorphSettings<T>>& t) {
        t.Field("DetachFromParent", &MorphSettings<T>::DetachFromParent);
        t.Field("Destroy", &MorphSettings<T>::Destroy);
        t.Field("ReturnToParent", &MorphSettings<T>::ReturnToParent);
        // Prepare reads this only when Destroy is set, and the sign picks the route: -1 goes
        // straight to Object::Destroy, while 0 and the default 2 go through DestroyAfterSeconds.
        t.Field("DestroyTime", &MorphSettings<T>::DestroyTime);
        t.Field("ReturnTime", &MorphSettings<T>::ReturnTime);
        // The one field whose type depends on T; the other five are plain bool and float in every
        // instantiation.
        t.Field("ObjectsToMorph", &MorphSettings<T>::ObjectsToMorph);
    });
}

} // namespace

void RegisterJuiceTypes(TypeRegistry& types) {
    // The strings are separate from the enumerators, so renaming an enumerator in C++ leaves the
    // registered name as it is, and a new enumerator has no name until it is added to the list.
    types.RegisterEnum<FxParentType>(
        "FxParentType", {{"This", FxParentType::This}, {"WorldSpace", FxParentType::WorldSpace}});
    types.RegisterEnum<HapticKind>("HapticKind", {{"Selection", HapticKind::Selection},
                                                  {"Success", HapticKind::Success},
                                                  {"Warning", HapticKind::Warning},
                                                  {"Failure", HapticKind::Failure},
                                                  {"LightImpact", HapticKind::LightImpact},
                                                  {"MediumImpact", HapticKind::MediumImpact},
                                                  {"HeavyImpact", HapticKind::HeavyImpact},
                                                  {"RigidImpact", HapticKind::RigidImpact},
                                                  {"SoftImpact", HapticKind::SoftImpact},
                                                  {"None", HapticKind::None}});

    // Registered with DataAsset as its base, unlike Juice and MorphAction, which are registered
    // with no base. Position, scale and rotation each follow the same pattern: one Effects field,
    // then a curve for each axis.
    types.Register<JuiceCurves, DataAsset>("JuiceCurves", [](TypeBuilder<JuiceCurves>& t) {
        t.Field("EffectsPosition", &JuiceCurves::EffectsPosition);
        t.Field("XPosCurve", &JuiceCurves::XPosCurve);
        t.Field("YPosCurve", &JuiceCurves::YPosCurve);
        t.Field("ZPosCurve", &JuiceCurves::ZPosCurve);
        t.Field("EffectsScale", &JuiceCurves::EffectsScale);
        t.Field("XScaleCurve", &JuiceCurves::XScaleCurve);
        t.Field("YScaleCurve", &JuiceCurves::YScaleCurve);
        t.Field("ZScaleCurve", &JuiceCurves::ZScaleCurve);
        t.Field("EffectsRotation", &JuiceCurves::EffectsRotation);
        t.Field("XRotationCurve", &JuiceCurves::XRotationCurve);
        t.Field("YRotationCurve", &JuiceCurves::YRotationCurve);
        t.Field("ZRotationCurve", &JuiceCurves::ZRotationCurve);
    });

    // IsRunning and AffectsTransform are run-time state: not authored, and never carried into a copy.
    types.Register<Juice>("Juice", [](TypeBuilder<Juice>& t) {
        // The callback receives the hash by reference and overwrites it with a newly generated
        // one. This marks the hash as the record's identity rather than ordinary data; the
        // registry decides when the callback runs.
        t.Field("Hash", &Juice::Hash).Identity([](Hash128& hash) { hash = HashMaker::GenerateHash(); });
        t.Field("TargetTransform", &Juice::TargetTransform);
        t.Field("JuiceCurves", &Juice::JuiceCurves);
        t.Field("Duration", &Juice::Duration);
        t.Field("SpawnFx", &Juice::SpawnFx);
        t.Field("ParentType", &Juice::ParentType);
        t.Field("StartFx", &Juice::StartFx);
        t.Field("EndFx", &Juice::EndFx);
        t.Field("Haptic", &Juice::Haptic);
        t.Field("StartHaptic", &Juice::StartHaptic);
        t.Field("EndHaptic", &Juice::EndHaptic);
    });

    // No field callback is passed, so this call gives the registry a name and a base but no
    // fields.
    types.Register<JuiceManager, Component>("JuiceManager");

    // These four instantiations cover the ten groups of MorphAction, registered below: two groups
    // each of objects, components and sounds, and four of particle systems. A group with a new
    // element type needs another call here.
    RegisterMorphSettings<GameObject>(types, "MorphSettingsGameObject");
    RegisterMorphSettings<Component>(types, "MorphSettingsComponent");
    RegisterMorphSettings<ParticleSystem>(types, "MorphSettingsParticleSystem");
    RegisterMorphSettings<AudioSource>(types, "MorphSettingsAudioSource");
    types.Register<MorphAction>("MorphAction", [](TypeBuilder<MorphAction>& t) {
        t.Field("ObjectsToEnable", &MorphAction::ObjectsToEnable);
        t.Field("ObjectsToDisable", &MorphAction::ObjectsToDisable);
        t.Field("ComponentsToEnable", &MorphAction::ComponentsToEnable);
        t.Field("ComponentsToDisable", &MorphAction::ComponentsToDisable);
        t.Field("ParticlesToPlay", &MorphAction::ParticlesToPlay);
        t.Field("ParticlesToEmit", &MorphAction::ParticlesToEmit);
        t.Field("ParticlesToStop", &MorphAction::ParticlesToStop);
        t.Field("ParticlesToKill", &MorphAction::ParticlesToKill);
        t.Field("SoundsToPlay", &MorphAction::SoundsToPlay);
        t.Field("SoundsToStop", &MorphAction::SoundsToStop);
        t.Field("TargetAnimator", &MorphAction::TargetAnimator);
    });
}

} // namespace Tallowmere::Core
