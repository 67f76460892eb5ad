#pragma once

#include "engine/content/AssetDatabase.h"
#include "engine/content/CopyContext.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/ValueCodecs.h"

#include <concepts>
#include <memory>
#include <typeindex>

namespace Tallowmere::Core {

// Deep copies of authored data (a list of skill entries, a table of drops, a record with owned values)
// through the content layer's reflection: the same typed copy that instantiate and clone use, never a
// byte-level image of memory. Records, lists, dictionaries and owned values are copied; references to
// scene objects and data assets are kept (shared), event lists get their own authored calls, identity
// values are drawn afresh. Every record and enumeration in the value must be registered.
//
//     std::vector<DropEntry> mine = DeepCopy::DeepCopyList(template->drops);
//     std::unique_ptr<Skill> skill = DeepCopy::DeepCopyList(*sharedSkill);    // a data asset: a clone
class DeepCopy {
public:
    // A copy of any content value (a registered record, a list of them, ...). Throws
    // std::invalid_argument when a record or enumeration it is made of is not registered, where a
    // silent member-wise copy would share what should be copied.
    template <class T>
    requires(!std::derived_from<T, Engine::Object>) static T DeepCopyList(const T& item) {
        const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        const Engine::ValueType& valueType = Engine::ValueTypeOf<T>();
        RequireRegistered(types, valueType, typeid(T));
        T copy{};
        Engine::CopyContext context(types);
        valueType.copy(&item, &copy, context);
        return copy;
    }
    // A data asset: an owned clone (CloneAsset) that shares the assets it refers to.
    template <class T>
    requires std::derived_from<T, Engine::DataAsset>
    static std::unique_ptr<T> DeepCopyList(const T& asset) { return Engine::CloneAsset(asset); }

private:
    static void RequireRegistered(const Engine::TypeRegistry& types, const Engine::ValueType& valueType,
                                  std::type_index type);
};

} // namespace Tallowmere::Core
