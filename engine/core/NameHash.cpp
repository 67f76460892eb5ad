/*
 * Computes a table-driven CRC-32 one byte at a time, with the table built at compile time.
 */
#include "engine/core/NameHash.h"

#include <array>

namespace Tallowmere::Engine {

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

} // namespace

// The initial value and final inversion are part of the result; an empty name hashes to 0.
uint32_t NameHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name)
        crc = kTable[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

} // namespace Tallowmere::Engine
