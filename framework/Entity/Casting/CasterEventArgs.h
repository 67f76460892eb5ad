#pragma once

namespace Tallowmere::EntityNamespace {

// Carried along with caster events; it holds nothing.
struct CasterEventArgs {};

} // namespace Tallowmere::EntityNamespace
