#include "framework/Core/Juice/MorphSettings.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Component.h"
#include "engine/platform/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace Tallowmere::Core {

template <class T>
void MorphSettings<T>::Reflect(Engine::TypeBuilder<MorphSettings>& t) {
    t.Field("DetachFromParent", &MorphSettings::DetachFromParent);
    t.Field("Destroy", &MorphSettings::Destroy);
    t.Field("ReturnToParent", &MorphSettings::ReturnToParent);
    t.Field("DestroyTime", &MorphSettings::DestroyTime);
    t.Field("ReturnTime", &MorphSettings::ReturnTime);
    t.Field("ObjectsToMorph", &MorphSettings::ObjectsToMorph);
}

// The element kinds of MorphAction.
template struct MorphSettings<Engine::GameObject>;
template struct MorphSettings<Engine::Component>;
template struct MorphSettings<Engine::ParticleSystem>;
template struct MorphSettings<Engine::AudioSource>;

} // namespace Tallowmere::Core
