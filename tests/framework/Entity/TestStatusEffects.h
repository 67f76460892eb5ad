#pragma once
// Small status effects for the tests: one that writes its steps down, one that runs an action on its
// first update (to change the handler's list during its walk).

#include "framework/Entity/StatusEffects/DurationStatusEffect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Testing {

// Writes "<Identifier> start", "<Identifier> update", "<Identifier> finish" into `steps` (when set).
class RecordingStatus : public EntityNamespace::DurationStatusEffect {
public:
    std::vector<std::string>* steps = nullptr;
    // Runs at the first update only.
    std::function<void(RecordingStatus&)> onFirstUpdate;
    int updates = 0;
    int finishes = 0;

    explicit RecordingStatus(std::string id = "Recording", float durationMax = 100.0f) {
        Identifier = std::move(id);
        DurationMax = durationMax;
    }
    std::unique_ptr<EntityNamespace::StatusEffect> DeepCopy() const override {
        auto copy = std::make_unique<RecordingStatus>();
        StatusEffectDeepCopy(*copy);
        DurationStatusEffectDeepCopy(*copy);
        copy->steps = steps;
        copy->onFirstUpdate = onFirstUpdate;
        return copy;
    }
    void StatusEffectStart() override { Write("start"); }
    void StatusEffectUpdate(float deltaTime) override {
        ++updates;
        Write("update");
        if (updates == 1 && onFirstUpdate) onFirstUpdate(*this);
        DurationStatusEffect::StatusEffectUpdate(deltaTime);
    }
    void StatusEffectFinish() override {
        ++finishes;
        Write("finish");
    }

private:
    void Write(const char* step) {
        if (steps) steps->push_back(Identifier + " " + step);
    }
};

} // namespace Tallowmere::Testing
