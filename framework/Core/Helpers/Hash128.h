#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Tallowmere::Core {

// A 128-bit identity key (juices and other records that need an identity unique within the process).
// The all-zero value is "no key".
struct Hash128 {
    uint64_t high = 0;
    uint64_t low = 0;

    bool IsValid() const { return high != 0 || low != 0; }
    // 32 lower-case hexadecimal digits, high half first.
    std::string ToString() const;

    friend bool operator==(const Hash128&, const Hash128&) = default;
    friend auto operator<=>(const Hash128&, const Hash128&) = default;
};

} // namespace Tallowmere::Core

namespace Tallowmere::Engine {
// Content reads and copies the key through its own codec (framework/Core/Juice/Hash128Codec.h): declared
// here so that a field of this type cannot fall back to the record codec where that header is missing.
template <class T, class Enable>
struct Codec;
template <>
struct Codec<Core::Hash128, void>;
} // namespace Tallowmere::Engine

template <>
struct std::hash<Tallowmere::Core::Hash128> {
    size_t operator()(const Tallowmere::Core::Hash128& h) const noexcept {
        return static_cast<size_t>(h.high ^ (h.low * 0x9E3779B97F4A7C15ull));
    }
};
