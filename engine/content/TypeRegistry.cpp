#include "engine/content/TypeRegistry.h"

#include "engine/content/DataAsset.h"
#include "engine/content/EngineRegistration.h"

#include <set>

namespace Tallowmere::Engine {

namespace Detail {
// The cast needs DataAsset to be complete, and the header only declares it. A null object gives
// false.
bool IsDataAssetObject(Object* object) {
    return dynamic_cast<DataAsset*>(object) != nullptr;
}
} // namespace Detail

TypeRegistry::TypeRegistry() {
    RegisterEngineTypes(*this);
}

TypeRegistry::~TypeRegistry() = default;

TypeRegistry& TypeRegistry::Global() {
    // Built on the first call, engine types included. RegisterEngineTypes must therefore work on
    // the registry it is given: calling Global from there would re-enter this initialisation.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
    if (m_byName.count(info->Name()) || m_enumsByName.count(info->Name()))
        throw std::logic_error("Another type is already registered as '" + info->Name() + "'");
    // The type itself counts as a level, so a chain of 32 passes and one of 33 throws. Both checks
    // come before the first change, and a refused type leaves the registry as it was.
    size_t depth = 0;
    for (const TypeInfo* t = info.get(); t; t = t->Base())
        ++depth;
    if (depth > 32)
        throw std::logic_error("The type '" + info->Name() + "' derives from more than 32 levels");
    const TypeInfo* raw = info.get();
    m_types.push_back(std::move(info));
    m_order.push_back(raw);
    m_byType.emplace(raw->Type(), raw);
    m_byName.emplace(raw->Name(), raw);
    return *raw;
}

const EnumInfo& TypeRegistry::InsertEnum(std::unique_ptr<EnumInfo> info) {
    // The same enumeration under the same name yields the first registration; the new info is
    // dropped without comparing its values.
    if (auto it = m_enumsByType.find(info->Type()); it != m_enumsByType.end()) {
        if (it->second->Name() != info->Name())
            throw std::logic_error("The enumeration '" + info->Name() + "' is already registered as '" +
                                   it->second->Name() + "'");
        return *it->second;
    }
    if (m_byName.count(info->Name()) || m_enumsByName.count(info->Name()))
        throw std::logic_error("Another type is already registered as '" + info->Name() + "'");
    const EnumInfo* raw = info.get();
    m_enums.push_back(std::move(info));
    m_enumsByType.emplace(raw->Type(), raw);
    m_enumsByName.emplace(raw->Name(), raw);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::TypeOf(const Object& object) const {
    // typeid sees the dynamic type, and there is no fallback to a registered base.
    return Find(std::type_index(typeid(object)));
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = m_enumsByType.find(type);
    return it == m_enumsByType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
    auto it = m_enumsByName.find(std::string(name));
    return it == m_enumsByName.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::CheckComplete() const {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const TypeInfo* type : m_order) {
        // Own fields are enough, because a registered base is in m_order too and is checked there.
        for (const auto& field : type->OwnFields()) {
            std::vector<TypeNeed> needs;
            field->Type().needs(needs);
            for (const TypeNeed& need : needs) {
                bool known = need.isEnum ? FindEnum(need.type) != nullptr : Find(need.type) != nullptr;
                if (known) continue;
                std::string text = type->Name() + "." + field->Name() + " uses the " +
                                   (need.isEnum ? "enumeration " : "type ") +
                                   ShortTypeName(need.type.name()) + ", which is not registered";
                if (seen.insert(text).second) problems.push_back(text);
            }
        }
    }
    return problems;
}

} // namespace Tallowmere::Engine
