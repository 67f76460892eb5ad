#pragma once
// A stable 32-bit hash of a name (CRC-32), the same in every run and on every machine. Animator
// parameters and states are addressed by it.

#include <cstdint>
#include <string_view>

namespace Tallowmere::Engine {

uint32_t NameHash(std::string_view name);

} // namespace Tallowmere::Engine
