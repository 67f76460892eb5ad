#pragma once
// The platform library's types for content: the AudioSource component (its clip named from the
// SoundBank). Call once at start-up, before loading content (docs/platform.md lists the fields).

namespace Tallowmere::Engine {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

} // namespace Tallowmere::Engine
