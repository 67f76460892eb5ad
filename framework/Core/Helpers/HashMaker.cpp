#include "framework/Core/Helpers/HashMaker.h"

namespace Tallowmere::Core {

namespace {

// The splitmix64 finaliser: a bijection on 64 bits, so distinct counters never share the high half.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

Hash128 HashMaker::HashOf(uint64_t value) {
    uint64_t v = value;
    Hash128 h{Mix(v), Mix(v ^ 0xD6E8FEB86659FD93ull)};
    // Keep the "no key" value out of reach.
    if (!h.IsValid()) h.low = 1;
    return h;
}

Hash128 HashMaker::GenerateHash() {
    Hash128 h = HashOf(_i);
    ++_i;
    return h;
}

} // namespace Tallowmere::Core
