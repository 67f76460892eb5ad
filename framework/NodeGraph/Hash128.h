#pragma once
// A 128-bit hash value and the function that makes one from a whole number. Nodes draw their ids from
// it (Node.h); the value is plain data, compared and printed, never stored by the engine.
//
//   Hash128 id = Hash128::Compute(7);
//   id.ToString();   // 32 lowercase hex digits, the high half first

#include <cstdint>
#include <string>

namespace Tallowmere::NodeGraph {

struct Hash128 {
    uint64_t high = 0;
    uint64_t low = 0;

    // Two independent 64-bit mixes of the value: distinct inputs give distinct hashes (each mix is a
    // bijection of the 64-bit input), and neighbouring inputs differ in about half their bits.
    static Hash128 Compute(uint64_t value);

    std::string ToString() const;

    friend bool operator==(const Hash128&, const Hash128&) = default;
    friend auto operator<=>(const Hash128&, const Hash128&) = default;
};

} // namespace Tallowmere::NodeGraph
