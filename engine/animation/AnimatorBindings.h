#pragma once
// Private to the animation library. An animator's link from its controller's clips to the properties
// they drive: each distinct property below the animator is bound once, with the value it had when first
// bound (its rest value, used where a blended pose does not animate it). Clips sample into poses, poses
// blend, and a pose is written to the scene touching only the channels it animates. Owned by its
// Animator; sized at bind time so that sampling, blending and writing allocate nothing.

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace Tallowmere::Engine {

class AnimationClip;
class AnimatorController;
class Component;
class Object;
class Transform;

class AnimatorBindings {
public:
    enum class Kind : uint8_t { LocalPosition, LocalRotation, LocalScale, Active, Float, Color };

    struct Pose {
        std::vector<Vector4> values;   // per property, up to four channels
        std::vector<uint8_t> channels; // per property, a bit per channel this pose animates
    };

    // Resolves every clip of the controller against the hierarchy below `root`. With `keepRestValues`,
    // properties bound before keep the rest value they had (a rebind after a clip edit must not take the
    // animated pose as the rest pose). Unknown types and properties are reported once per bind.
    void Bind(Transform& root, const AnimatorController& controller, bool keepRestValues,
              const Object* context);
    // Whether the controller and its clips are still the versions bound.
    bool IsCurrent(const AnimatorController& controller) const;
    bool IsBound() const { return m_bound; }
    void Clear();

    void Resize(Pose& pose) const;
    // The state's clip at that clip time; a state without a clip animates nothing.
    void Sample(int state, float clipTime, Pose& out) const;
    // out = a blended towards b by weight; `out` may be `a`. Where only one side animates a channel the
    // other side contributes the rest value; rotations blend as quaternions.
    void Blend(const Pose& a, const Pose& b, float weight, Pose& out) const;
    // Writes the animated channels of the pose to the scene; absent targets are skipped.
    void Write(const Pose& pose) const;

    int PropertyCount() const { return static_cast<int>(m_properties.size()); }

    // Working poses of the animator, sized by Bind.
    Pose source;
    Pose destination;
    Pose blended;
    Pose frozen; // the blended pose of an interrupted transition
    int UnboundCurveCount() const { return m_unboundCurves; }

private:
    struct Property {
        Kind kind = Kind::Float;
        Ref<Transform> transform; // transform kinds and the active flag (through its object)
        Ref<Component> component; // registered properties
        const AnimatedProperty* generic = nullptr;
        Vector4 rest{0.0f};
    };
    struct CurveTarget {
        int property = -1; // -1: unbound
        int channel = 0;
    };
    struct ClipBinding {
        // Reads as absent once the clip is gone (a content asset whose library was let go).
        Ref<AnimationClip> clip;
        std::vector<CurveTarget> targets; // one per curve of the clip
    };

    int FindOrAdd(Kind kind, Transform* transform, Component* component, const AnimatedProperty* generic);
    Vector4 ReadCurrent(const Property& p) const;

    std::vector<Property> m_properties;
    std::vector<ClipBinding> m_clips;
    std::vector<int> m_stateClip; // per state, index into m_clips or -1
    // What was bound, to notice edits.
    const AnimatorController* m_controller = nullptr;
    uint32_t m_controllerVersion = 0;
    std::vector<uint32_t> m_clipVersions; // per m_clips entry
    int m_unboundCurves = 0;
    bool m_bound = false;
};

} // namespace Tallowmere::Engine
