#pragma once

#include "framework/Core/CurrencyResource/ResourceType.h"

#include "engine/content/DataAsset.h"

#include <map>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// The authored catalogue of resource kinds, keyed by the names that holders refer to. A data asset shared
// by every holder that uses it.
class ResourceDatabase : public Engine::DataAsset {
public:
    using ResourceMap = std::map<std::string, ResourceType>;

    // Filled by authoring; empty when created.
    ResourceMap _resources;

    const ResourceMap& Resources() const { return _resources; }
    // Throws std::out_of_range when the database has no kind of that name.
    const ResourceType& GetResource(std::string_view resourceName) const;

    static void Reflect(Engine::TypeBuilder<ResourceDatabase>& t);
};

} // namespace Tallowmere::Core
