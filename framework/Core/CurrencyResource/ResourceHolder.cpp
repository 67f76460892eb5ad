#include "framework/Core/CurrencyResource/ResourceHolder.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace Tallowmere::Core {

void ResourceHolder::Reflect(Engine::TypeBuilder<ResourceHolder>& t) {
    t.Field("_resourceDatabase", &ResourceHolder::_resourceDatabase);
    t.Field("_resourceTypes", &ResourceHolder::_resourceTypes);
    t.Field("_resources", &ResourceHolder::_resources);
}

Resource& ResourceHolder::GetResource(std::string_view resourceKey) const {
    auto it = _resources.find(std::string(resourceKey));
    // An entry whose pointer is null counts as not held, so the reference returned below refers to
    // an existing object.
    if (it == _resources.end() || !it->second)
        throw std::out_of_range("No resource with key \"" + std::string(resourceKey) + "\" is held by " +
                                Name() + ".");
    return *it->second;
}

ResourceInt* ResourceHolder::GetResourceInt(std::string_view resourceKey) const {
    Resource& resource = GetResource(resourceKey);
    // The kind is checked before the cast, so asking for the wrong kind throws instead of
    // returning null.
    if (!resource.Type().UseInteger)
        throw std::invalid_argument("The resource with key \"" + std::string(resourceKey) +
                                    "\" does not use integer!");
    return dynamic_cast<ResourceInt*>(&resource);
}

ResourceFloat* ResourceHolder::GetResourceFloat(std::string_view resourceKey) const {
    Resource& resource = GetResource(resourceKey);
    if (resource.Type().UseInteger)
        throw std::invalid_argument("The resource with key \"" + std::string(resourceKey) +
                                    "\" does uses integer!");
    return dynamic_cast<ResourceFloat*>(&resource);
}

std::vector<std::string> ResourceHolder::Values() const {
    std::vector<std::string> names;
    if (!_resourceDatabase) return names;
    for (const auto& [name, type] : _resourceDatabase->Resources())
        names.push_back(name);
    return names;
}

void ResourceHolder::Start() {
    for (const auto& [name, resource] : _resources)
        if (resource) resource->FireChangeEvent();
}

void ResourceHolder::OnValidate() {
    if (!_resourceDatabase) return;
    for (const std::string& name : _resourceTypes) {
        // An existing entry is left alone, which preserves its authored amount, range and
        // listeners. A name listed twice also gets just one resource.
        if (_resources.find(name) != _resources.end()) continue;
        const ResourceType& type = _resourceDatabase->GetResource(name);
        if (type.UseInteger) {
            _resources.emplace(name, std::make_unique<ResourceInt>(type));
        } else {
            _resources.emplace(name, std::make_unique<ResourceFloat>(type));
        }
    }

    // Names are gathered first because erasing an entry while the loop stands on it would
    // invalidate the map iterator.
    std::vector<std::string> unlisted;
    for (const auto& [name, resource] : _resources)
        if (std::find(_resourceTypes.begin(), _resourceTypes.end(), name) == _resourceTypes.end())
            unlisted.push_back(name);
    for (const std::string& name : unlisted)
        _resources.erase(name);

    // Editing Range does not touch the stored amount, so it is set again here. A whole amount of
    // 80 under a maximum of 50 becomes 50 and raises its event.
    for (const auto& [name, resource] : _resources) {
        if (auto* whole = dynamic_cast<ResourceInt*>(resource.get())) {
            whole->SetAmount(whole->Range.Clamp(whole->Amount()));
        } else if (auto* decimal = dynamic_cast<ResourceFloat*>(resource.get())) {
            decimal->SetAmount(decimal->Range.Clamp(decimal->Amount()));
        }
    }
}

} // namespace Tallowmere::Core
