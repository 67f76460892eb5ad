#pragma once
// The runner sample's type list for content, one line per type. The programs that run or check the
// sample's content call it once, after the framework's list.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Samples::Runner {

void RegisterRunnerTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Samples::Runner
