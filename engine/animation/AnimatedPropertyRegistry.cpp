#include "engine/animation/AnimatedPropertyRegistry.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace Tallowmere::Engine {

namespace {

using Table = std::map<std::string, std::unique_ptr<AnimatedProperty>, std::less<>>;

Table& Properties() {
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
    bool complete = property.find &&
                    (property.kind == AnimatedPropertyKind::Float ? (property.getFloat && property.setFloat)
                                                                  : (property.getColor && property.setColor));
    if (!complete) {
        throw std::invalid_argument("AnimatedPropertyRegistry: " + property.typeName + "." +
                                    property.property + " lacks an accessor");
    }
    std::string key = Key(property.typeName, property.property);
    Table& table = Properties();
    auto it = table.find(key);
    if (it != table.end()) {
        *it->second = std::move(property); // in place: bound animators keep their pointer
        return *it->second;
    }
    auto [inserted, ok] =
        table.emplace(std::move(key), std::make_unique<AnimatedProperty>(std::move(property)));
    (void)ok;
    return *inserted->second;
}

const AnimatedProperty* AnimatedPropertyRegistry::Find(std::string_view typeName, std::string_view property) {
    Table& table = Properties();
    auto it = table.find(Key(typeName, property));
    return it == table.end() ? nullptr : it->second.get();
}

} // namespace Tallowmere::Engine
