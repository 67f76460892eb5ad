#pragma once

namespace Tallowmere::EntityNamespace {

// The argument object that goes along with hit events; it carries nothing (some callers pass none).
struct HittableEventArgs {};

} // namespace Tallowmere::EntityNamespace
