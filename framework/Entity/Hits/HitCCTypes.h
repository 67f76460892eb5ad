#pragma once
// What a hit does, as flags: damage, heal, stun, knockback, a status effect, or several of them.
// EntityHittable names it `EntityHittable::HitCCTypes`. Content gives one name or a list of names
// ("Damage", ["Damage", "StatusEffect"], "All").

#include <cstdint>

namespace Tallowmere::EntityNamespace {

enum class HitCCTypes : int32_t {
    None = 0,
    Damage = 1,
    Heal = 2,
    Stun = 4,
    Knockback = 8,
    StatusEffect = 16,
    All = -1,
};

constexpr HitCCTypes operator|(HitCCTypes a, HitCCTypes b) {
    return static_cast<HitCCTypes>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr HitCCTypes operator&(HitCCTypes a, HitCCTypes b) {
    return static_cast<HitCCTypes>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// Whether `set` has every bit of `flag`.
constexpr bool HasFlag(HitCCTypes set, HitCCTypes flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

} // namespace Tallowmere::EntityNamespace

// Content reads these as flags (framework/Entity/FlagsCodec.h); declared here so that no part of a
// program reads them with the plain enumeration codec instead.
namespace Tallowmere::Engine {
template <class T, class Enable>
struct Codec;
template <>
struct Codec<EntityNamespace::HitCCTypes, void>;
} // namespace Tallowmere::Engine
