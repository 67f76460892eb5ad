#pragma once
// A headless world with the juice manager, a target to animate and curves to animate it with, and a
// recorder of haptic pulses.

#include "framework/Core/Juice/Juice.h"
#include "framework/Core/Juice/JuiceCurves.h"
#include "framework/Core/Juice/JuiceManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/HapticsRecorder.h"
#include "tests/support/WorldFixture.h"

#include <memory>

namespace Tallowmere::Testing {

class JuiceFixture : public WorldFixture {
protected:
    JuiceFixture() {
        manager = Create("JuiceManager")->AddComponent<Core::JuiceManager>();
        target = Create("Target")->transform();
        target->SetLocalPosition(Engine::Vector3(1, 2, 3));
        target->SetLocalEulerAngles(Engine::Vector3(0, 0, 30));
        curves = std::make_unique<Core::JuiceCurves>();
    }

    // Scale curves that grow each axis linearly from 1 to `end` over the run.
    Core::JuiceCurves& ScaleUpTo(float end) {
        curves->EffectsScale = true;
        curves->XScaleCurve = curves->YScaleCurve = curves->ZScaleCurve = Engine::Curve::Linear(0, 1, 1, end);
        return *curves;
    }

    // A juice on the target with the fixture's curves.
    void Aim(Core::Juice& juice) {
        juice.TargetTransform = target;
        juice.JuiceCurves = curves.get();
    }

    Core::JuiceManager* manager = nullptr;
    Engine::Transform* target = nullptr;
    std::unique_ptr<Core::JuiceCurves> curves;
    Engine::HapticsRecorder haptics;
};

} // namespace Tallowmere::Testing
