#pragma once

#include "framework/Core/Helpers/HelperFunctions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// One group of a MorphAction: the elements it acts on (scene objects, components, particle systems or
// sound sources) and what happens to their place in the scene when the action runs: detached from
// their parent, put back under it after a while (real time), destroyed now or after a while.
template <class T>
struct MorphSettings {
    bool DetachFromParent = false;
    bool Destroy = false;
    bool ReturnToParent = false;
    // Seconds of real time; below 0 the objects go at the end of the current frame.
    float DestroyTime = 2.0f;
    // Seconds of real time.
    float ReturnTime = 2.0f;
    std::vector<Engine::Ref<T>> ObjectsToMorph;

    // Schedules the returns and destructions and detaches, for every element that still exists.
    void Prepare() const {
        for (const Engine::Ref<T>& element : ObjectsToMorph) {
            T* item = element.Get();
            if (!item) continue;
            Engine::Transform* transform = TransformOf(item);
            Engine::GameObject* object = transform->gameObject();
            // An element without a parent has nothing to return to (the delayed re-attach would
            // destroy it instead).
            if (ReturnToParent && transform->Parent()) {
                HelperFunctions::SetParentAfterSeconds(transform, transform->Parent(),
                                                       transform->LocalPosition(), ReturnTime);
            }
            if (DetachFromParent) transform->SetParent(nullptr, true);
            if (Destroy) {
                if (DestroyTime < 0.0f) {
                    Engine::Object::Destroy(object);
                } else {
                    HelperFunctions::DestroyAfterSeconds(object, DestroyTime);
                }
            }
        }
    }

    // Calls `action` on every element that still exists.
    template <class F>
    void ForEach(F&& action) const {
        for (const Engine::Ref<T>& element : ObjectsToMorph)
            if (T* item = element.Get()) action(*item);
    }

    // Defined for the four element kinds of MorphAction (MorphSettingsGameObject, ...Component,
    // ...ParticleSystem, ...AudioSource in content).
    static void Reflect(Engine::TypeBuilder<MorphSettings>& t);

private:
    // A component stands for its object's transform, as an object does.
    static Engine::Transform* TransformOf(T* item) { return item->transform(); }
};

} // namespace Tallowmere::Core
