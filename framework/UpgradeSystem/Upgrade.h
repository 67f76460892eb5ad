#pragma once

#include "framework/UpgradeSystem/UpgradeData.h"
#include "framework/UpgradeSystem/UpgradeDataSequence.h"
#include "framework/UpgradeSystem/UpgradeStage.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::UpgradeSystem {

// Something the player buys stage by stage, always the next one. Buying checks the stage's requirements,
// makes them consume their resources, switches the stage's modifiers on (on top of the earlier stages')
// and moves on by one stage; reverting does the reverse and can give the resources back. Kinds customise
// the flow through the five hooks; the game uses DefaultUpgrade. A scene component, grouped in
// UpgradeHolders and found by Key.
class Upgrade : public Engine::Component {
public:
    using UpgradeHandler = Engine::Event<>;

    // What holders find the upgrade by.
    std::string Key = "Identifier";
    // Display name; also the stem of the saved key ("<UpgradeName>UpgradeStage").
    std::string UpgradeName = "New Upgrade";
    std::string Description = "New description.";
    // False makes every requirement check fail.
    bool IsUpgradable = true;
    // In buying order.
    std::vector<UpgradeStage> Stages;
    // Raised after a stage has been applied / reverted.
    UpgradeHandler OnActivateUpgrade;
    UpgradeHandler OnDeactivateUpgrade;

    // The index of the next stage to buy: the number of stages applied.
    int NextStageIndex() const { return m_nextStageIndex; }
    // -1 when nothing is applied.
    int CurrentStageIndex() const { return m_nextStageIndex - 1; }
    bool HasBeenApplied() const { return m_nextStageIndex > 0; }
    bool IsFullyUpgraded() const { return m_nextStageIndex >= StageCount(); }
    int StageCount() const { return static_cast<int>(Stages.size()); }
    bool HasStageIndex(int stageIndex) const { return stageIndex >= 0 && stageIndex < StageCount(); }

    // Buys the next stage when its requirements are met and can all be paid; false changes nothing.
    bool TryApplyNextStage();
    // Applies the next stage without checks: pays what can be paid as a whole (all requirements or none),
    // switches its modifiers on and moves on. Throws std::out_of_range when fully upgraded.
    void ApplyNextStage();
    // Takes the current stage back, giving its resources back when asked. Throws std::out_of_range when
    // nothing is applied.
    void RevertCurrentStage(bool refundRequirementResources);
    // Switches on the modifiers of the applied stages whose modifiers are off, in buying order; stages
    // already on are left as they are, so calling it again changes nothing. After a purchase or a revert
    // every applied stage is on (a revert switches off only the reverted stage) and it does nothing.
    void BringBackLastUpgradeLevel();

    // The custom check of the kind, then the stage's requirements.
    bool AreRequirementsMetForNextStage();
    // False when not upgradable or not a stage; true with IgnoreRequirements; otherwise every requirement
    // evaluates to 1 or more and the resources can pay for all of them together. No custom check.
    bool AreRequirementsMetForStage(int stageIndex) const;

    // The stage (none when not a stage index) with the texts in effect there.
    UpgradeData GetDataAtStage(int stageIndex) const;
    UpgradeData GetDataAtNextStage() const { return GetDataAtStage(m_nextStageIndex); }
    UpgradeData GetDataAtCurrentStage() const { return GetDataAtStage(m_nextStageIndex - 1); }
    // One entry per stage in stage order, made as the range is walked.
    UpgradeDataSequence GetDataAtAllStages() const { return UpgradeDataSequence(*this, StageCount()); }

    // --- Hooks of the kinds ---
    // After a stage has been applied, with its index.
    virtual void UpgradeApplied(int stageIndex) = 0;
    // The kind's own consumption for a stage being applied, after the stage's requirements were paid.
    virtual void ProcessRequirementsForStage(int stageIndex) = 0;
    // After a stage has been reverted, with its index.
    virtual void UpgradeReverted(int stageIndex) = 0;
    // The kind's own refund for a stage reverted with a refund.
    virtual void RefundResourcesForStage(int stageIndex) = 0;
    // The kind's own extra condition for buying a stage.
    virtual bool AreCustomRequirementsMet(int stageIndex) = 0;

    static void Reflect(Engine::TypeBuilder<Upgrade>& t);

protected:
    // Brings back a stage that was bought in an earlier run: switches its modifiers on and moves on,
    // without consuming anything (the price was paid when it was bought). UpgradeApplied and
    // OnActivateUpgrade follow as for a purchase. Throws std::out_of_range when fully upgraded.
    void RestoreNextStage();

private:
    void ThrowIfFullyUpgraded(const char* operation) const;
    // Modifiers, index, UpgradeApplied, OnActivateUpgrade.
    void FinishApplying(const UpgradeStage& stage);

    int m_nextStageIndex = 0;
    // The stages, from the first, whose modifiers are on; never more than the applied ones.
    int m_stagesSwitchedOn = 0;
};

} // namespace Tallowmere::UpgradeSystem
