/*
 * Makes 128-bit keys from a running counter and converts them to and from 32 hex digits. The text
 * holds the high half first in both directions, so a parsed key prints as the same digits, in
 * lower case.
 */
#include "engine/content/IdentityKey.h"

namespace Tallowmere::Engine {

namespace {
uint64_t g_counter = 0;

// SplitMix64: a bijection, so distinct counters give distinct keys.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

IdentityKey IdentityKey::Generate() {
    uint64_t n = ++g_counter;
    // The low half alone differs for each counter value until the counter wraps; the XOR gives the
    // high half a different input.
    return IdentityKey{Mix(n ^ 0x5DEECE66Dull), Mix(n)};
}

std::optional<IdentityKey> IdentityKey::Parse(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    IdentityKey key;
    for (size_t i = 0; i < 32; ++i) {
        int d = HexDigit(hex[i]);
        if (d < 0) return std::nullopt;
        uint64_t& part = i < 16 ? key.high : key.low;
        // Sixteen digits of four bits fill each half exactly, so no digit is shifted out.
        part = (part << 4) | static_cast<uint64_t>(d);
    }
    return key;
}

std::string IdentityKey::ToString() const {
    static const char* digits = "0123456789abcdef";
    std::string out(32, '0');
    for (int i = 0; i < 16; ++i) {
        // Digits are placed from the right: i = 0 puts the lowest four bits at positions 15 and
        // 31.
        out[static_cast<size_t>(15 - i)] = digits[(high >> (4 * i)) & 0xF];
        out[static_cast<size_t>(31 - i)] = digits[(low >> (4 * i)) & 0xF];
    }
    return out;
}

} // namespace Tallowmere::Engine
