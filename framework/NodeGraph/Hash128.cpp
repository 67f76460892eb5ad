#include "framework/NodeGraph/Hash128.h"

namespace Tallowmere::NodeGraph {

namespace {

// The splitmix64 finaliser: an invertible mix, so no two inputs collide.
uint64_t Mix(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

} // namespace

Hash128 Hash128::Compute(uint64_t value) {
    // Different offsets keep the two halves unrelated; adding a constant keeps each half invertible.
    return Hash128{Mix(value + 0x9e3779b97f4a7c15ull), Mix(value + 0x6a09e667f3bcc909ull)};
}

std::string Hash128::ToString() const {
    static const char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        text[15 - i] = kDigits[(high >> (4 * i)) & 0xF];
        text[31 - i] = kDigits[(low >> (4 * i)) & 0xF];
    }
    return text;
}

} // namespace Tallowmere::NodeGraph
