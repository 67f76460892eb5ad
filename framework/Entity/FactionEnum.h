#pragma once
// The factions an entity belongs to, as flags: an entity may be in several at once. EntityData names it
// `EntityData::FactionEnum`. Content gives one name or a list of names ("Enemy", ["Ally", "Enemy"]).

#include <cstdint>

namespace Tallowmere::EntityNamespace {

enum class FactionEnum : int32_t {
    None = 0,
    Ally = 1,
    Neutral = 2,
    Enemy = 4,
    All = 7,
};

constexpr FactionEnum operator|(FactionEnum a, FactionEnum b) {
    return static_cast<FactionEnum>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr FactionEnum operator&(FactionEnum a, FactionEnum b) {
    return static_cast<FactionEnum>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr FactionEnum operator~(FactionEnum a) {
    return static_cast<FactionEnum>(~static_cast<int32_t>(a));
}
// Whether the two share a faction bit.
constexpr bool Overlaps(FactionEnum a, FactionEnum b) {
    return (static_cast<int32_t>(a) & static_cast<int32_t>(b)) != 0;
}

} // namespace Tallowmere::EntityNamespace

// Content reads factions as flags (framework/Entity/FlagsCodec.h); declared here so that no part of a
// program reads them with the plain enumeration codec instead.
namespace Tallowmere::Engine {
template <class T, class Enable>
struct Codec;
template <>
struct Codec<EntityNamespace::FactionEnum, void>;
} // namespace Tallowmere::Engine
