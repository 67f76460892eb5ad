#pragma once

#include "framework/Core/Helpers/Hash128.h"

#include <cstdint>

namespace Tallowmere::Core {

// Hands out identity keys: the 128-bit hash of a process-wide counter, which then grows by one. Only
// uniqueness within the process matters.
class HashMaker {
public:
    static Hash128 GenerateHash();

    // The hash of one counter value; the same in every run.
    static Hash128 HashOf(uint64_t value);

private:
    static inline uint64_t _i = 0;
};

} // namespace Tallowmere::Core
