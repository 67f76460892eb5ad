#pragma once

#include "framework/Core/CurrencyResource/ResourceType.h"

#include <utility>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// The base of the two resource kinds: a named amount of one ResourceType held by a ResourceHolder. A
// plain object owned by its holder.
class Resource {
public:
    explicit Resource(ResourceType resourceType) : type(std::move(resourceType)) {}
    virtual ~Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    const ResourceType& Type() const { return type; }
    // The kind is authored with the resource (or taken from the database while authoring).
    void SetType(ResourceType resourceType) { type = std::move(resourceType); }

    // Announces the current amount to the listeners, whether or not it changed.
    virtual void FireChangeEvent() {}

    static void Reflect(Engine::TypeBuilder<Resource>& t);

protected:
    ResourceType type;
};

} // namespace Tallowmere::Core
