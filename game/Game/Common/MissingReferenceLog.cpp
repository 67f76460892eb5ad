#include "game/Game/Common/MissingReferenceLog.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Tallowmere::Game {

bool MissingReferenceLog::Check(bool present, const Engine::Component& owner, const char* reference,
                                const char* consequence) {
    if (!present) Report(owner, reference, consequence);
    return present;
}

void MissingReferenceLog::Report(const Engine::Component& owner, const char* reference,
                                 const char* consequence) {
    if (std::find(m_reported.begin(), m_reported.end(), reference) != m_reported.end()) return;
    m_reported.emplace_back(reference);
    Engine::Log::Warning(
        owner.TypeName() + " on '" + owner.Name() + "' has no " + reference + ": " + consequence, &owner);
}

} // namespace Tallowmere::Game
