/*
 * Dereferencing calls into Upgrade, so it needs the full type that the header only declares.
 */
#include "framework/UpgradeSystem/UpgradeDataSequence.h"

#include "framework/UpgradeSystem/Upgrade.h"

namespace Tallowmere::UpgradeSystem {

UpgradeData UpgradeDataSequence::Iterator::operator*() const {
    return m_upgrade->GetDataAtStage(m_index);
}

} // namespace Tallowmere::UpgradeSystem
