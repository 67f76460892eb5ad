#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
class GameObject;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Core {

// How both pools place the object they hand out.
class PoolPlacement {
public:
    struct Pose {
        Engine::Vector3 position{0.0f};
        Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Vector3 scale{1.0f};
    };

    // The template's world position, world rotation and local scale: what the shorter Instantiate forms
    // leave out. Throws std::invalid_argument when the template is gone.
    static Pose TemplatePose(Engine::GameObject* templateObject);
    // Deactivates and activates the object (so its when-disabled and when-enabled handlers run), attaches
    // it under `parent` keeping its world pose, then sets its world position and rotation and its local
    // scale. Returns the object.
    static Engine::GameObject* Place(Engine::GameObject* object, const Engine::Vector3& position,
                                     const Engine::Quaternion& rotation, const Engine::Vector3& scale,
                                     Engine::Transform* parent);
};

} // namespace Tallowmere::Core
