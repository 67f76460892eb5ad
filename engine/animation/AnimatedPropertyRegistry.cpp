/*
 * Keeps one process-wide table from "type.property" names to the accessors that animation uses to
 * read and write component values. Register validates an entry and either adds it or overwrites
 * the existing one in place, while RegisterAlias points a second name at an entry already there.
 * Find then resolves either kind of name with the same lookup. Entries keep their address once
 * created, which lets callers hold on to the returned pointers.
 */
#include "engine/animation/AnimatedPropertyRegistry.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tallowmere::Engine {

namespace {

// Entries are owned by `storage` and found through `byName`, where aliases share an entry.
struct Table {
    // Each entry has its own allocation, so growing the vector doesn't move it.
    std::vector<std::unique_ptr<AnimatedProperty>> storage;
    std::map<std::string, AnimatedProperty*, std::less<>> byName;
};

Table& Properties() {
    // Built on first use, so a registration made during static initialisation finds a ready table.
    static Table table;
    return table;
}

std::string Key(std::string_view typeName, std::string_view property) {
    std::string key(typeName);
    key += '.';
    key += property;
    return key;
}

} // namespace

const AnimatedProperty& AnimatedPropertyRegistry::Register(AnimatedProperty property) {
    if (property.typeName.empty() || property.property.empty()) {
        throw std::invalid_argument("AnimatedPropertyRegistry: a property needs a type name and a name");
    }
    // Only the accessor pair for the property's own kind is required; a float property may leave
    // the colour pair empty.
    bool complete = property.find &&
                    (property.kind == AnimatedPropertyKind::Float ? (property.getFloat && property.setFloat)
                                                                  : (property.getColor && property.setColor));
    if (!complete) {
        throw std::invalid_argument("AnimatedPropertyRegistry: " + property.typeName + "." +
                                    property.property + " lacks an accessor");
    }
    // Built from the caller's names before they are overwritten or moved away below.
    std::string key = Key(property.typeName, property.property);
    Table& table = Properties();
    auto it = table.byName.find(key);
    if (it != table.byName.end()) {
        // In place: bound animators keep their pointer. An aliased entry keeps the name it was
        // registered under first.
        property.typeName = it->second->typeName;
        // If "m_Color" is an alias of "color", registering "m_Color" again replaces the shared
        // accessors but the entry still calls itself "color".
        property.property = it->second->property;
        *it->second = std::move(property);
        return *it->second;
    }
    table.storage.push_back(std::make_unique<AnimatedProperty>(std::move(property)));
    AnimatedProperty* entry = table.storage.back().get();
    table.byName.emplace(std::move(key), entry);
    return *entry;
}

const AnimatedProperty& AnimatedPropertyRegistry::RegisterAlias(std::string_view typeName,
                                                                std::string_view property,
                                                                std::string_view targetType,
                                                                std::string_view targetProperty) {
    if (typeName.empty() || property.empty()) {
        throw std::invalid_argument("AnimatedPropertyRegistry: an alias needs a type name and a name");
    }
    Table& table = Properties();
    auto target = table.byName.find(Key(targetType, targetProperty));
    if (target == table.byName.end()) {
        throw std::invalid_argument("AnimatedPropertyRegistry: " + std::string(targetType) + "." +
                                    std::string(targetProperty) + " is not registered");
    }
    AnimatedProperty* entry = target->second;
    // An alias of an alias leads straight to the same entry. If the name already had an entry of
    // its own, only the name is redirected; the old entry stays in storage, so pointers to it
    // remain valid.
    table.byName.insert_or_assign(Key(typeName, property), entry);
    return *entry;
}

const AnimatedProperty* AnimatedPropertyRegistry::Find(std::string_view typeName, std::string_view property) {
    Table& table = Properties();
    auto it = table.byName.find(Key(typeName, property));
    return it == table.byName.end() ? nullptr : it->second;
}

} // namespace Tallowmere::Engine
