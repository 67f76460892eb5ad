/*
 * Lists a transform's children, reports a missing parent and scales all three axes alike. Each
 * function dereferences the transform it is given, so null is not accepted.
 */
#include "framework/Core/Helpers/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tallowmere::Core {

std::vector<Engine::Transform*> TransformExtensions::GetAllChildren(const Engine::Transform* t) {
    return t->Children();
}

void TransformExtensions::AssertHasParent(const Engine::Transform* t) {
    // Only logs; the caller carries on.
    if (!HasParent(t)) Engine::Log::Error(t->gameObject()->Name() + " does not have parent!", t);
}

void TransformExtensions::SetScaleUniform(Engine::Transform* t, float scale) {
    t->SetLocalScale(Engine::Vector3(scale, scale, scale));
}

} // namespace Tallowmere::Core
