#pragma once

#include "framework/Entity/StatusEffects/StatusEffect.h"

namespace Tallowmere::EntityNamespace {

// A status effect that ends by itself: it counts its Duration down from DurationMax every frame and,
// once the time left falls below zero, has its handler remove it (which finishes it).
class DurationStatusEffect : public StatusEffect {
public:
    // The lifetime in seconds of scaled time.
    float DurationMax = 1.0f;
    // The time left.
    float Duration = 0.0f;

    // Duration / DurationMax; 0 without a lifetime (DurationMax 0 or less).
    float DurationRatio() const { return DurationMax > 0.0f ? Duration / DurationMax : 0.0f; }

    void InitializeAtStatusHandler(EntityStatusHandler* handler) override;
    std::unique_ptr<StatusEffect> DeepCopy() const override;
    // Counts down; ends the instance when the time left is below zero, or at its first update when it has
    // no lifetime at all (DurationMax 0 or less), whatever the frame's delta.
    void StatusEffectUpdate(float deltaTime) override;

    // Copies DurationMax and Duration.
    void DurationStatusEffectDeepCopy(DurationStatusEffect& copy) const;

    static void Reflect(Engine::TypeBuilder<DurationStatusEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
