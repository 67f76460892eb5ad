/*
 * Numbers subscriptions from 1 upward, since token 0 means none.
 */
#include "engine/core/Event.h"

namespace Tallowmere::Engine::Detail {

uint64_t NextEventToken() {
    static uint64_t next = 0;
    return ++next;
}

} // namespace Tallowmere::Engine::Detail
