#include "framework/Core/CurrencyResource/ResourceDatabase.h"

#include "engine/content/TypeBuilder.h"

#include <stdexcept>

namespace Tallowmere::Core {

void ResourceDatabase::Reflect(Engine::TypeBuilder<ResourceDatabase>& t) {
    t.Field("_resources", &ResourceDatabase::_resources);
}

const ResourceType& ResourceDatabase::GetResource(std::string_view resourceName) const {
    auto it = _resources.find(std::string(resourceName));
    if (it == _resources.end())
        throw std::out_of_range("The resource database has no resource named \"" + std::string(resourceName) +
                                "\".");
    return it->second;
}

} // namespace Tallowmere::Core
