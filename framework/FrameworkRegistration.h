#pragma once
// The framework's registration list: every type of the framework that content may name (the level bus
// and managers, input, the currency resources, modifiers, upgrades and their requirements, the camera
// system, juices, the small utility components, the toolkit's pools, broadcasters, value helpers, shapes,
// popups and flashes, the screen framework, and the node graph with its level handler and map), one line
// per type. Each type describes its own authored fields and the methods authored events may call in its
// Reflect, beside the class. The screen framework's button builds on the UI canvas's, so this registers
// the renderer's and the UI canvas's types too. The program calls it once at start-up (so does any test
// that loads framework content); calling it again does nothing.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere {

void RegisterFrameworkTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere
