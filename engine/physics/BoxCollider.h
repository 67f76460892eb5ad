#pragma once
// A box collider: a box of `Size` around `Center`, in the object's local axes.

#include "engine/physics/Collider.h"

namespace Tallowmere::Engine {

class BoxCollider final : public Collider {
public:
    const Vector3& Size() const { return m_size; }
    // Negative components count as positive.
    void SetSize(const Vector3& size);

    ColliderShape Shape() const override;

private:
    Vector3 m_size{1.0f};
};

} // namespace Tallowmere::Engine
