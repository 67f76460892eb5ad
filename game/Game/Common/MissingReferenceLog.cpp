#include "game/Game/Common/MissingReferenceLog.h"

#include "game/Game/Common/MissingReference.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Tallowmere::Game {

bool MissingReferenceLog::Check(bool present, const Engine::Component& owner, const char* field,
                                const char* consequence) {
    if (present) return true;
    if (HasReported(field)) return false;
    m_reported.emplace_back(field);
    Engine::Log::Warning(MissingReference::Describe(&owner, field, consequence), &owner);
    return false;
}

bool MissingReferenceLog::HasReported(const char* field) const {
    return std::find(m_reported.begin(), m_reported.end(), field) != m_reported.end();
}

} // namespace Tallowmere::Game
