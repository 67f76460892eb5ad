#pragma once
// A registered type: its name, its base, how to make one, its fields (with the defaults its constructor
// gives) and the methods content may call. Components, data assets, plain records embedded by value and
// polymorphic values owned by pointer are all described this way. The registry owns every TypeInfo.

#include "engine/content/ContentProblem.h"
#include "engine/content/FieldInfo.h"
#include "engine/content/MethodInfo.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Tallowmere::Engine {

class Component;
class Object;

class TypeInfo {
public:
    struct Functions {
        void* (*create)() = nullptr;            // a new object, as a pointer to this type
        void (*destroy)(void*) = nullptr;       // deletes an object made by create
        void* (*toBase)(void*) = nullptr;       // this type's pointer to its base's pointer
        void* (*fromObject)(Object*) = nullptr; // dynamic_cast from an engine object
        Object* (*toObject)(void*) = nullptr;
        std::unique_ptr<Component> (*createComponent)() = nullptr;
    };
    struct Traits {
        bool isObject = false;
        bool isComponent = false;
        bool isDataAsset = false;
        bool isPolymorphic = false;
        bool isAbstract = false;
    };

    TypeInfo(std::string name, std::type_index type, const TypeInfo* base, Functions functions,
             Traits traits);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& Name() const { return m_name; }
    std::type_index Type() const { return m_type; }
    const TypeInfo* Base() const { return m_base; }
    // This type or one derived from `other`.
    bool IsA(const TypeInfo& other) const;
    bool IsObject() const { return m_traits.isObject; }
    bool IsComponent() const { return m_traits.isComponent; }
    bool IsDataAsset() const { return m_traits.isDataAsset; }
    bool IsPolymorphic() const { return m_traits.isPolymorphic; }
    // Content can create it: concrete, default-constructible, not marked abstract.
    bool CanCreate() const { return m_functions.create && !m_traits.isAbstract; }

    // A new object as a pointer to this type (null when it cannot be created); Delete ends it.
    void* Create() const;
    void Delete(void* object) const;
    // A new component of this type, not attached; null unless it is a creatable component type.
    std::unique_ptr<Component> CreateComponent() const;
    void* FromObject(Object* object) const {
        return m_functions.fromObject ? m_functions.fromObject(object) : nullptr;
    }
    Object* ToObject(void* object) const {
        return m_functions.toObject ? m_functions.toObject(object) : nullptr;
    }
    // A pointer to this type as a pointer to `ancestor` (this type or a base); null when it is neither.
    void* Upcast(void* object, const TypeInfo& ancestor) const;

    // --- Fields ---
    const std::vector<std::unique_ptr<FieldInfo>>& OwnFields() const { return m_fields; }
    // A field of this type or of a base.
    const FieldInfo* FindField(std::string_view name) const;
    // Every field, base fields first.
    std::vector<const FieldInfo*> AllFields() const;

    // --- Methods ---
    const std::vector<std::unique_ptr<MethodInfo>>& OwnMethods() const { return m_methods; }
    // A method of this type or of a base (the most derived one wins).
    const MethodInfo* FindMethod(std::string_view name) const;

    // --- Whole objects; `object` points at this type ---
    // Reads the fields named in `json` (an object). Keys in `reserved` belong to the caller. Unknown keys
    // and, in a full read, missing required fields are errors. True when nothing went wrong.
    bool ReadFields(void* object, const Json& json, ReadContext& ctx, FieldsMode mode,
                    std::initializer_list<std::string_view> reserved = {}) const;
    void WriteFields(const void* object, Json& json, WriteContext& ctx) const;
    void CopyFields(const void* from, void* to, CopyContext& ctx) const;
    // Hooks given with TypeBuilder::OnLoaded / OnCopied, base types first.
    void RunLoaded(void* object) const;
    void RunCopied(void* object) const;
    // The problems the checked hooks (TypeBuilder::OnChecked) find, base types first.
    ContentProblems RunChecked(const void* object) const;
    bool HasCopiedHooks() const { return m_hasCopiedHooks; }

    // --- Description (TypeBuilder) ---
    FieldInfo& AddField(std::unique_ptr<FieldInfo> field);
    MethodInfo& AddMethod(std::unique_ptr<MethodInfo> method);
    void SetLoadedHook(std::function<void(void*)> hook) { m_loaded = std::move(hook); }
    void SetCopiedHook(std::function<void(void*)> hook);
    void SetCheckedHook(std::function<ContentProblems(const void*)> hook) { m_checked = std::move(hook); }
    void SetAbstract() { m_traits.isAbstract = true; }

private:
    // This type first, then its bases up to the root.
    const std::vector<const TypeInfo*>& Chain() const { return m_chain; }
    std::string Suggest(std::string_view unknown) const;

    std::string m_name;
    std::type_index m_type;
    const TypeInfo* m_base;
    Functions m_functions;
    Traits m_traits;
    std::vector<const TypeInfo*> m_chain;
    std::vector<std::unique_ptr<FieldInfo>> m_fields;
    std::vector<std::unique_ptr<MethodInfo>> m_methods;
    std::function<void(void*)> m_loaded;
    std::function<void(void*)> m_copied;
    std::function<ContentProblems(const void*)> m_checked;
    bool m_hasCopiedHooks = false;
};

} // namespace Tallowmere::Engine
