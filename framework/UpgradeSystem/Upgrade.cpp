#include "framework/UpgradeSystem/Upgrade.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

#include <algorithm>
#include <stdexcept>

namespace Tallowmere::UpgradeSystem {

void Upgrade::Reflect(Engine::TypeBuilder<Upgrade>& t) {
    t.Abstract();
    t.Field("Key", &Upgrade::Key);
    t.Field("UpgradeName", &Upgrade::UpgradeName);
    t.Field("Description", &Upgrade::Description);
    t.Field("IsUpgradable", &Upgrade::IsUpgradable);
    t.Field("Stages", &Upgrade::Stages);
    t.Method("TryApplyNextStage", &Upgrade::TryApplyNextStage);
}

bool Upgrade::TryApplyNextStage() {
    if (!AreRequirementsMetForNextStage()) return false;
    UpgradeStage& stage = Stages[static_cast<size_t>(m_nextStageIndex)];
    // The stage's payment can refuse and undoes itself when it does. The kind's hook returns no
    // result, so it runs only once nothing can refuse any more.
    if (!stage.ProcessRequirements()) return false;
    ProcessRequirementsForStage(m_nextStageIndex);
    FinishApplying(stage);
    return true;
}

void Upgrade::ApplyNextStage() {
    ThrowIfFullyUpgraded("apply");
    UpgradeStage& stage = Stages[static_cast<size_t>(m_nextStageIndex)];
    // A refusal does not stop the stage here, unlike in TryApplyNextStage, and the hook below
    // still takes the kind's own price.
    if (!stage.ProcessRequirements())
        Engine::Log::Warning(
            Engine::Text::Format("Stage {0} of upgrade \"{1}\" is applied without its price: its "
                                 "requirements could not all be paid, so none was.",
                                 m_nextStageIndex, UpgradeName),
            this);
    ProcessRequirementsForStage(m_nextStageIndex);
    FinishApplying(stage);
}

void Upgrade::RestoreNextStage() {
    ThrowIfFullyUpgraded("restore");
    FinishApplying(Stages[static_cast<size_t>(m_nextStageIndex)]);
}

void Upgrade::FinishApplying(const UpgradeStage& stage) {
    // Stages before this one whose modifiers are off come on first, so that the stages switched on stay
    // the first ones.
    BringBackLastUpgradeLevel();
    for (const auto& modifier : stage._modifiers)
        modifier->ActivateModifier();
    m_nextStageIndex = std::clamp(m_nextStageIndex + 1, 0, StageCount());
    m_stagesSwitchedOn = m_nextStageIndex;
    UpgradeApplied(m_nextStageIndex - 1);
    OnActivateUpgrade.Raise();
}

void Upgrade::RevertCurrentStage(bool refundRequirementResources) {
    if (!HasBeenApplied())
        throw std::out_of_range(
            Engine::Text::Format("Upgrade \"{0}\" has no applied stage to revert.", UpgradeName));
    // Only the reverted stage's modifiers go off; each modifier upgrade takes out exactly what it put in,
    // so the stages that stay, and whatever another source added, are left alone, and nothing is added
    // again (no "added" event plays purchase feedback during a revert).
    const int reverted = m_nextStageIndex - 1;
    if (m_stagesSwitchedOn > reverted) {
        for (const auto& modifier : Stages[static_cast<size_t>(reverted)]._modifiers)
            modifier->DeactivateModifier();
        m_stagesSwitchedOn = reverted;
    }
    m_nextStageIndex -= 1;
    BringBackLastUpgradeLevel();
    if (refundRequirementResources) {
        Stages[static_cast<size_t>(m_nextStageIndex)].RefundRequirementResources();
        RefundResourcesForStage(m_nextStageIndex);
    }
    UpgradeReverted(m_nextStageIndex);
    OnDeactivateUpgrade.Raise();
}

void Upgrade::BringBackLastUpgradeLevel() {
    for (int index = m_stagesSwitchedOn; index < m_nextStageIndex; ++index)
        for (const auto& modifier : Stages[static_cast<size_t>(index)]._modifiers)
            modifier->ActivateModifier();
    m_stagesSwitchedOn = std::max(m_stagesSwitchedOn, m_nextStageIndex);
}

bool Upgrade::AreRequirementsMetForNextStage() {
    if (IsFullyUpgraded()) return false;
    // Asked after the check above, so the kind's hook does not get an index past the last stage
    // from here.
    if (!AreCustomRequirementsMet(m_nextStageIndex)) return false;
    return AreRequirementsMetForStage(m_nextStageIndex);
}

bool Upgrade::AreRequirementsMetForStage(int stageIndex) const {
    if (!IsUpgradable || !HasStageIndex(stageIndex)) return false;
    const UpgradeStage& stage = Stages[static_cast<size_t>(stageIndex)];
    if (stage.IgnoreRequirements) return true;
    for (const auto& requirement : stage._upgradeRequirements)
        if (requirement->EvaluateRequirement() < 1.0f) return false;
    // The loop above judged each requirement alone; this refuses a stage whose prices are covered
    // singly but not in sum.
    return stage.CanPayRequirementsTogether();
}

UpgradeData Upgrade::GetDataAtStage(int stageIndex) const {
    UpgradeData data;
    // Stays null for an index such as -1, which GetDataAtCurrentStage passes before the first
    // purchase; the texts then fall back to the upgrade's own.
    const UpgradeStage* stage =
        HasStageIndex(stageIndex) ? &Stages[static_cast<size_t>(stageIndex)] : nullptr;
    if (stage) data.Stage = stage->Data();
    data.Name = stage && stage->OverrideUpgradeName ? stage->UpgradeName : UpgradeName;
    data.Description = stage && stage->OverrideUpgradeDescription ? stage->UpgradeDescription : Description;
    return data;
}

// Has to run before Stages is indexed with m_nextStageIndex, which would be out of bounds on a
// fully upgraded or stageless upgrade.
void Upgrade::ThrowIfFullyUpgraded(const char* operation) const {
    if (IsFullyUpgraded())
        throw std::out_of_range(
            Engine::Text::Format("Upgrade \"{0}\" has no stage {1} to {2}: it has {3} stages.", UpgradeName,
                                 m_nextStageIndex, operation, StageCount()));
}

} // namespace Tallowmere::UpgradeSystem
