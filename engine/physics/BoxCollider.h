#pragma once
// A box collider: a box of `Size` around `Center`, in the object's local axes.

#include "engine/physics/Collider.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class BoxCollider final : public Collider {
public:
    const Vector3& Size() const { return m_size; }
    // Negative components count as positive.
    void SetSize(const Vector3& size);

    ColliderShape Shape() const override;

    static void Reflect(TypeBuilder<BoxCollider>& t);

private:
    Vector3 m_size{1.0f};
};

} // namespace Tallowmere::Engine
