#pragma once

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Rigidbody2D;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {

// Pushes the 2D rigid body on its object along a direction over a duration: each frame the body is moved
// (a physics position move) to where the speed curve puts it on the way from where it stood to that
// point + direction x length, lifted by the height curve. Both curves run over normalised time 0..1.
// One knockback at a time: a new one stops the running one where it is and starts from there.
class Knockback : public Engine::Component {
public:
    // Height above the way, over normalised time (not clamped); no keys: none.
    Engine::Curve _heightCurve;
    // The fraction of the way covered, over normalised time (clamped to 0..1).
    Engine::Curve _speedCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::SequenceHandle _knockbackRoutine;
    // The 2D body on the same object, found at the first frame (or at the first knockback before it).
    Engine::Ref<Engine::Rigidbody2D> _rb;

    void Start() override;

    // The first move happens at once; the last one at normalised time 1. A duration of 0 or less moves
    // nothing, and so does an object without a 2D body (with one warning: there is nothing to move).
    void ApplyKnockback(Engine::Vector2 knockbackVector, float duration, float length);

    static void Reflect(Engine::TypeBuilder<Knockback>& t);

private:
    bool m_warnedNoBody = false;
    Engine::Sequence Run(Engine::Vector2 knockbackVector, float duration, float length);
};

} // namespace Tallowmere::EntityNamespace
