#pragma once
// A box collider: a rectangle of `Size` around `Offset`, in the object's local axes.

#include "engine/physics/Collider2D.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class BoxCollider2D final : public Collider2D {
public:
    const Vector2& Size() const { return m_size; }
    void SetSize(const Vector2& size);

    Collider2DShape Shape() const override;

    static void Reflect(TypeBuilder<BoxCollider2D>& t);

private:
    Vector2 m_size{1.0f};
};

} // namespace Tallowmere::Engine
