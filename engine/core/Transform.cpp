#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"
#include "engine/core/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace Tallowmere::Engine {

// Relies on the rule that below a dirty transform everything is dirty. UpdateWorld keeps it by
// cleaning the parents before the child. The version goes up when a clean transform turns dirty,
// so several changes without a world read in between count once.
void Transform::MarkDirty() {
    m_hasChanged = true;
    if (m_dirty) return; // its whole subtree is dirty already
    m_dirty = true;
    ++m_worldVersion;
    for (Transform* child : m_children)
        child->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!m_dirty) return;
    // Scale applies first, then rotation, then translation: with position (10,0,0) and scale 2,
    // the local point (1,0,0) ends at (12,0,0).
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                      glm::scale(Matrix4x4(1.0f), m_localScale);
    if (m_parent) {
        m_parent->UpdateWorld();
        m_localToWorld = m_parent->m_localToWorld * local;
        // The rotation is carried along separately because the matrix mixes it with scale.
        // Normalizing stops rounding errors from building up along the chain.
        m_worldRotation = Quat::Normalize(m_parent->m_worldRotation * m_localRotation);
    } else {
        m_localToWorld = local;
        m_worldRotation = m_localRotation;
    }
    m_dirty = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    m_localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    m_localRotation = Quat::Normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    m_localScale = s;
    MarkDirty();
}

Vector3 Transform::LocalEulerAngles() const {
    return Quat::ToEuler(m_localRotation);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quat::Euler(degrees));
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    m_localPosition = p;
    m_localRotation = Quat::Normalize(q);
    MarkDirty();
}

Vector3 Transform::Position() const {
    UpdateWorld();
    // glm stores matrices by column, and the fourth column holds the translation.
    return Vector3(m_localToWorld[3]);
}

// Under a parent at (10,0,0) with scale 2, the world position (14,0,0) is stored as the local
// position (2,0,0).
void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return m_worldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left to solve for
    // local.
    SetLocalRotation(m_parent ? Quat::Inverse(m_parent->Rotation()) * q : q);
}

Vector3 Transform::EulerAngles() const {
    return Quat::ToEuler(Rotation());
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quat::Euler(degrees));
}

// Writes both values before marking, so the subtree is walked once instead of twice.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (m_parent) {
        m_localPosition = m_parent->InverseTransformPoint(p);
        m_localRotation = Quat::Normalize(Quat::Inverse(m_parent->Rotation()) * q);
    } else {
        m_localPosition = p;
        m_localRotation = Quat::Normalize(q);
    }
    MarkDirty();
}

Vector3 Transform::LossyScale() const {
    UpdateWorld();
    // Taking the rotation out of the matrix leaves the scale on the diagonal: local scale 3 under
    // parent scale 2 reads 6. With a rotated child under an unevenly scaled parent the rest is
    // skewed, and the diagonal is an approximation.
    Matrix3x3 m = glm::mat3_cast(Quat::Inverse(m_worldRotation)) * Matrix3x3(m_localToWorld);
    return Vector3(m[0][0], m[1][1], m[2][2]);
}

// Returns a reference to the cache, whose content changes with later updates; copy it to keep a
// reading.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return m_localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::Right() const {
    return Rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::Up() const {
    return Rotation() * Vector3(0, 1, 0);
}
Vector3 Transform::Forward() const {
    return Rotation() * Vector3(0, 0, 1);
}
// Builds the rotation from the fixed world axis, not from the current one, so any earlier roll
// around the direction is replaced. SetUp does likewise.
void Transform::SetRight(const Vector3& d) {
    SetRotation(Quat::FromToRotation(Vector3(1, 0, 0), d));
}
void Transform::SetUp(const Vector3& d) {
    SetRotation(Quat::FromToRotation(Vector3(0, 1, 0), d));
}
void Transform::SetForward(const Vector3& d) {
    SetRotation(Quat::LookRotation(d, Vector3(0, 1, 0)));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // The fourth component 1 makes the translation count. TransformVector uses the 3x3 part and so
    // keeps rotation and scale, while TransformDirection applies rotation alone and preserves
    // length.
    return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(glm::inverse(LocalToWorldMatrix()) * Vector4(p, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const {
    return Rotation() * d;
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quat::Inverse(Rotation()) * d;
}
Vector3 Transform::TransformVector(const Vector3& v) const {
    return Matrix3x3(LocalToWorldMatrix()) * v;
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return glm::inverse(Matrix3x3(LocalToWorldMatrix())) * v;
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion q = Quat::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns around the transform's own axes; the world case
        // multiplies on the left to turn around the world axes.
        SetLocalRotation(m_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_localRotation * Quat::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quat::AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    Vector3 p = Position();
    // The offset from the pivot is turned and added back: turning (2,0,0) by 180 degrees around
    // the Y axis at the origin gives (-2,0,0). The object itself turns by the same rotation.
    SetPositionAndRotation(point + q * (p - point), q * Rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // The step follows the transform's own axes but ignores scale, so a length of 1 moves it 1
        // world unit.
        SetPosition(Position() + TransformDirection(translation));
    } else {
        SetPosition(Position() + translation);
    }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 forward = worldPoint - Position();
    // Closer than a millionth of a unit there is no usable direction, so the rotation stays as it
    // is.
    if (Vec::SqrMagnitude(forward) < 1e-12f) return;
    SetRotation(Quat::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->Position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    GameObject* self = gameObject();
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot make '" + Name() + "' a child of itself or of one of its children", this);
        return;
    }
    if (parent && parent->gameObject()->m_dead) return;
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    if (m_parent) {
        m_parent->RemoveChild(this);
    } else {
        self->GetWorld()->RemoveRoot(self);
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
    } else {
        self->GetWorld()->AddRoot(self);
    }

    if (worldPositionStays) {
        if (parent) {
            m_localPosition = parent->InverseTransformPoint(worldPosition);
            m_localRotation = Quat::Normalize(Quat::Inverse(parent->Rotation()) * worldRotation);
            Vector3 parentScale = parent->LossyScale();
            auto safeDivide = [](float a, float b) { return b != 0.0f ? a / b : a; };
            m_localScale =
                Vector3(safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                        safeDivide(worldScale.z, parentScale.z));
        } else {
            m_localPosition = worldPosition;
            m_localRotation = worldRotation;
            m_localScale = worldScale;
        }
    }
    m_dirty = false; // force the subtree to be marked
    MarkDirty();
    if (self->m_destroyRequested && !self->m_dead) {
        // Its destruction was requested (perhaps with the parent it just left, perhaps in that parent's
        // destroy handlers): it still goes, on its own, and it neither wakes nor sleeps on the way, so
        // that it is never left flagged but alive.
        self->GetWorld()->DestroyMovedOut(self);
        return;
    }
    self->RefreshActivity();
}

// Changes the child list alone; the caller must update the child's m_parent. The order of the
// remaining children is kept.
void Transform::RemoveChild(Transform* child) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) m_children.erase(it);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(m_children.size()))
        throw std::out_of_range("Transform child out of bounds");
    return m_children[static_cast<size_t>(index)];
}

// Searches the list on each call, so the cost grows with the number of siblings. For a root it is
// the place in the world's root list.
int Transform::SiblingIndex() const {
    if (m_parent) {
        auto it = std::find(m_parent->m_children.begin(), m_parent->m_children.end(), this);
        return static_cast<int>(it - m_parent->m_children.begin());
    }
    const auto& roots = gameObject()->GetWorld()->Roots();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return; // roots keep their creation order
    auto& siblings = m_parent->m_children;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // The limit is taken after the removal, so index is the final place: in A, B, C, D, moving A
    // to 2 gives B, C, A, D. SetAsLastSibling passes 4 there, which is clamped to 3.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

// A transform counts as a child of itself, since the walk starts at this one.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

// Follows names separated by slashes, one level per name. An empty path returns this transform.
// The first child with a matching name is taken, and a later sibling of the same name is not tried
// if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        for (Transform* child : current->m_children) {
            if (child->gameObject()->Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
    // Copied because each SetParent call removes the child from m_children during the loop.
    auto children = m_children;
    for (Transform* child : children)
        child->SetParent(nullptr, true);
}

// Logs an error and leaves the transform alone, whatever the delay; DestroyNow ends here too.
void Transform::RequestDestroy(float) {
    Log::Error("Destroying the transform of '" + Name() + "' is not allowed; destroy its object instead",
               this);
}

void Transform::DestroyNow() {
    RequestDestroy(0.0f);
}

} // namespace Tallowmere::Engine
