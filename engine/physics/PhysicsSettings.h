#pragma once
// The project's physics settings as content: put one on an object of the main scene. When it is enabled
// it sets the process-wide settings of Physics and Physics2D (gravity, the query and contact flags, the
// layer collision matrix) and gives Layers the layer names of the content's project.json, so that code
// asking Layers::NameToLayer("Enemy") agrees with the content. Disabling it changes nothing back.
//
//   {"$type": "PhysicsSettings", "gravity": [0, -20, 0],
//    "ignoredLayerCollisions": [{"layer1": "Enemy", "layer2": "Enemy"}]}

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

// Two layers that do not collide with each other (the same layer twice: within the layer).
struct LayerCollisionPair {
    int layer1 = 0;
    int layer2 = 0;

    static void Reflect(TypeBuilder<LayerCollisionPair>& t);
};

class PhysicsSettings final : public Component {
public:
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    Vector2 gravity2D{0.0f, -9.81f};
    bool reuseCollisionCallbacks = true;
    bool autoSyncTransforms = false;
    bool queriesHitTriggers = false;
    bool queriesHitTriggers2D = false;
    // Every pair of layers collides except these: the whole matrix is set.
    std::vector<LayerCollisionPair> ignoredLayerCollisions;

    // Sets the process-wide settings from these values now.
    void Apply() const;

    void OnEnable() override { Apply(); }

    static void Reflect(TypeBuilder<PhysicsSettings>& t);
};

} // namespace Tallowmere::Engine
