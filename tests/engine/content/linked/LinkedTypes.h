#pragma once
// The registration function of the test library: the pattern every library follows.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Testing {
void RegisterLinkedTypes(Engine::TypeRegistry& types);
}
