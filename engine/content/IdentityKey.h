#pragma once
// A 128-bit key that names one thing uniquely within the process (a feedback effect's entry in a table,
// for example). A field of this type is never copied: instantiate and clone draw a fresh key for the
// copy. Content may give one as 32 hexadecimal digits; usually the constructor draws it:
//   IdentityKey hash = IdentityKey::Generate();

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {

struct IdentityKey {
    uint64_t high = 0;
    uint64_t low = 0;

    // A key no other call in this process returns.
    static IdentityKey Generate();
    static std::optional<IdentityKey> Parse(std::string_view hex);
    std::string ToString() const;
    bool IsSet() const { return high != 0 || low != 0; }

    friend bool operator==(const IdentityKey&, const IdentityKey&) = default;
    friend auto operator<=>(const IdentityKey&, const IdentityKey&) = default;
};

} // namespace Tallowmere::Engine

template <>
struct std::hash<Tallowmere::Engine::IdentityKey> {
    size_t operator()(const Tallowmere::Engine::IdentityKey& k) const noexcept {
        return static_cast<size_t>(k.low ^ (k.high * 0x9E3779B97F4A7C15ull));
    }
};
