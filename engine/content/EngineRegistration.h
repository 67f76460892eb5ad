#pragma once
// The engine's own types for content: Object, Component, Transform, GameObject and DataAsset (all
// abstract: content names them as bases and as reference types), and the Key enumeration. Every
// TypeRegistry registers them in its constructor, so programs never call this themselves.

namespace Tallowmere::Engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

} // namespace Tallowmere::Engine
