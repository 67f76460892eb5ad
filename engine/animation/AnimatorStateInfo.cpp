/*
 * Tests a name against the state's two stored hashes, so no text is kept.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/core/NameHash.h"

namespace Tallowmere::Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    uint32_t hash = NameHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

} // namespace Tallowmere::Engine
