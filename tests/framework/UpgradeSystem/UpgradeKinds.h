#pragma once
// Small upgrade kinds, requirements and modifier upgrades that record what the upgrade flow does to them.

#include "framework/UpgradeSystem/DefaultUpgrade.h"
#include "framework/UpgradeSystem/ModifierUpgrade.h"
#include "framework/UpgradeSystem/Upgrade.h"
#include "framework/UpgradeSystem/UpgradeRequirement.h"

#include <string>
#include <vector>

namespace Tallowmere::Testing {

using Journal = std::vector<std::string>;

// A requirement fulfilled to a set degree; consuming can be refused.
class FixedRequirement final : public UpgradeSystem::UpgradeRequirement {
public:
    float degree = 1.0f;
    bool refuseConsuming = false;
    std::string name = "req";
    Journal* journal = nullptr;
    mutable int evaluations = 0;

    float EvaluateRequirement() const override {
        ++evaluations;
        return degree;
    }
    bool Process(bool bringResourcesBack) override {
        if (!bringResourcesBack && refuseConsuming) return false;
        if (journal) journal->push_back((bringResourcesBack ? "give back " : "consume ") + name);
        return true;
    }
};

// Counts how often it is switched on; a revert must leave every remaining stage counted once.
class CountingModifier final : public UpgradeSystem::ModifierUpgrade {
public:
    int active = 0;
    std::string name = "mod";
    Journal* journal = nullptr;

    void ActivateModifier() override {
        ++active;
        if (journal) journal->push_back("on " + name);
    }
    void DeactivateModifier() override {
        --active;
        if (journal) journal->push_back("off " + name);
    }
};

// Records the hooks.
class RecordingUpgrade final : public UpgradeSystem::Upgrade {
public:
    Journal* journal = nullptr;
    bool customMet = true;

    void UpgradeApplied(int i) override { Note("applied", i); }
    void ProcessRequirementsForStage(int i) override { Note("process", i); }
    void UpgradeReverted(int i) override { Note("reverted", i); }
    void RefundResourcesForStage(int i) override { Note("refund", i); }
    bool AreCustomRequirementsMet(int i) override {
        Note("custom", i);
        return customMet;
    }

private:
    void Note(const char* what, int i) {
        if (journal) journal->push_back(std::string(what) + " " + std::to_string(i));
    }
};

} // namespace Tallowmere::Testing
