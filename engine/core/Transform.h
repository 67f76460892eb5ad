#pragma once
// The pose of a scene object and its place in the hierarchy. Every scene object has exactly one,
// always its first component. Local position, rotation and scale are stored; world values are
// computed on demand and cached until the object or an ancestor moves.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform() = default;

    // --- Local pose ---
    const Vector3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // --- World pose ---
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    // The world scale as far as a scale can describe it (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;
    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    // --- Axes in world space ---
    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    // Turns the object so that its axis points along the direction.
    void SetRight(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetForward(const Vector3& direction);

    // --- Conversions ---
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Directions ignore scale; vectors do not.
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // --- Motion ---
    // Euler rotation in local axes (applied after the current rotation) or in world axes.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3(0, 1, 0));

    // --- Hierarchy ---
    Transform* Parent() const { return m_parent; }
    // Keeps the world pose by default, or the local pose when worldPositionStays is false. Moving an
    // object under an inactive parent (or out of one) runs the activation handlers as usual.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A descendant by path of names separated by "/" ("Arm/Hand"); null when there is none.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // Counts world-pose changes of this transform (its own or an ancestor's); systems that mirror
    // transforms (physics, rendering) compare it with the value they saw last.
    uint32_t WorldVersion() const {
        // Reading the version settles the pose, so that the next move marks it dirty (and bumps it) again.
        if (m_dirty) UpdateWorld();
        return m_worldVersion;
    }
    // Whether the pose changed since the flag was last cleared (set by every change).
    bool HasChanged() const { return m_hasChanged; }
    void ClearHasChanged() { m_hasChanged = false; }

protected:
    void RequestDestroy(float delay) override;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class World;

    void MarkDirty();
    void UpdateWorld() const;
    void RemoveChild(Transform* child);

    Vector3 m_localPosition{0.0f};
    Quaternion m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_localScale{1.0f};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;

    mutable Matrix4x4 m_localToWorld{1.0f};
    mutable Quaternion m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool m_dirty = false;
    mutable uint32_t m_worldVersion = 0;
    bool m_hasChanged = true;
};

} // namespace Tallowmere::Engine
