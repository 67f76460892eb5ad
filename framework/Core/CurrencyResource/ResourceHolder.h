#pragma once

#include "framework/Core/CurrencyResource/Resource.h"
#include "framework/Core/CurrencyResource/ResourceDatabase.h"
#include "framework/Core/CurrencyResource/ResourceFloat.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// The set of resources one scene object has, chosen by name from a resource database. The holder owns
// its resources; their amounts, ranges and listeners are authored with it. Keys of _resources are the
// names in _resourceTypes (OnValidate keeps it so while authoring); at run time the set is fixed.
class ResourceHolder : public Engine::Component {
public:
    using ResourceMap = std::map<std::string, std::unique_ptr<Resource>>;

    // Where resource kinds are looked up.
    Engine::Ref<ResourceDatabase> _resourceDatabase;
    // The names of the resources this holder holds.
    std::vector<std::string> _resourceTypes;
    // The held resources by name, in name order.
    ResourceMap _resources;

    // Throws std::out_of_range when no resource of that name is held.
    Resource& GetResource(std::string_view resourceKey) const;
    // Throw std::invalid_argument when the resource is of the other kind (and std::out_of_range when it is
    // not held). Null when the stored object is not of the kind its type names.
    ResourceInt* GetResourceInt(std::string_view resourceKey) const;
    ResourceFloat* GetResourceFloat(std::string_view resourceKey) const;

    // The names of every kind in the database; empty without a database.
    std::vector<std::string> Values() const;

    // Announces every starting amount, so that listeners show it from the first frame.
    void Start() override;

    // Authoring-time check: makes a resource for every listed name that has none, drops resources that
    // are no longer listed and pulls every amount into its range. Does nothing without a database.
    void OnValidate();

    static void Reflect(Engine::TypeBuilder<ResourceHolder>& t);
};

} // namespace Tallowmere::Core
