#pragma once
// Settings for a whole subtree of UI elements: its alpha multiplies the alpha of everything below it
// (and of the groups below it), and the subtree takes pointer rays and input only while every group
// above allows it. A group with ignoreParentGroups starts afresh from its own values.
// Owned by its scene object; a disabled group has no effect.

#include "engine/core/Component.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class CanvasGroup : public Component {
public:
    // Stored clamped to 0..1.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);

    // Buttons and other selectables below take input.
    bool interactable = true;
    // Elements below are hit by UI ray casts; when false, rays pass through to what lies beneath.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values of the enabled groups on `object` and above it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectAt(const class GameObject* object);

    static void Reflect(TypeBuilder<CanvasGroup>& t);

private:
    float m_alpha = 1.0f;
};

} // namespace Tallowmere::Engine
