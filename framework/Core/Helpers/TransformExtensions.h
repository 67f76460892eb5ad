#pragma once

#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

#include <limits>
#include <vector>

namespace Tallowmere::Core {

// Transform helpers: nearest transform, children, parent checks and uniform scale.
class TransformExtensions {
public:
    // The nearest transform by squared world distance; among equal distances the first stays. Null for
    // an empty input; index stays 0 until a candidate is found. Absent entries are skipped. Works on any
    // range of Transform* or Ref<Transform>.
    template <class Range>
    static Engine::Transform* FindClosest(Engine::Vector3 point, const Range& transforms, int& index);
    template <class Range>
    static Engine::Transform* FindClosest(Engine::Vector3 point, const Range& transforms) {
        int index = 0;
        return FindClosest(point, transforms, index);
    }

    // The direct children in order.
    static std::vector<Engine::Transform*> GetAllChildren(const Engine::Transform* t);
    static std::vector<Engine::Transform*> GetAllChildrenList(const Engine::Transform* t) {
        return GetAllChildren(t);
    }
    static bool HasParent(const Engine::Transform* t) { return t->Parent() != nullptr; }
    // Logs an error "<name> does not have parent!" when the transform has no parent.
    static void AssertHasParent(const Engine::Transform* t);
    static void SetScaleUniform(Engine::Transform* t, float scale);
};

template <class Range>
Engine::Transform* TransformExtensions::FindClosest(Engine::Vector3 point, const Range& transforms,
                                                    int& index) {
    index = 0;
    Engine::Transform* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    int i = 0;
    for (const auto& entry : transforms) {
        Engine::Transform* t = entry;
        if (t) {
            float distance = Engine::Vec::SqrMagnitude(t->Position() - point);
            if (distance < best) {
                best = distance;
                closest = t;
                index = i;
            }
        }
        ++i;
    }
    return closest;
}

} // namespace Tallowmere::Core
