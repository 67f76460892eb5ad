#include "engine/content/TypeInfo.h"

#include "engine/content/JsonPointer.h"
#include "engine/content/LoadSession.h"
#include "engine/content/NameSuggestion.h"
#include "engine/content/ReadContext.h"
#include "engine/content/WriteContext.h"
#include "engine/core/Component.h"

#include <algorithm>
#include <stdexcept>

namespace Tallowmere::Engine {

using namespace JsonAccess;

namespace {
constexpr size_t kMaxChain = 32;
} // namespace

TypeInfo::TypeInfo(std::string name, std::type_index type, const TypeInfo* base, Functions functions,
                   Traits traits)
    : m_name(std::move(name)), m_type(type), m_base(base), m_functions(functions), m_traits(traits) {
    // For C derived from B derived from A the chain is C, B, A. The base's chain is copied now and
    // holds plain pointers, so base types must be described first and stay at their addresses.
    m_chain.push_back(this);
    if (base) m_chain.insert(m_chain.end(), base->m_chain.begin(), base->m_chain.end());
    // Taken once, here: a copied hook set on the base later would not raise this flag in the
    // derived type.
    m_hasCopiedHooks = base && base->m_hasCopiedHooks;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t : m_chain)
        if (t == &other) return true;
    return false;
}

void* TypeInfo::Create() const {
    return CanCreate() ? m_functions.create() : nullptr;
}

void TypeInfo::Delete(void* object) const {
    if (object && m_functions.destroy) m_functions.destroy(object);
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const {
    if (!m_functions.createComponent || m_traits.isAbstract) return nullptr;
    return m_functions.createComponent();
}

// Converts one step at a time: from C to A in the chain C, B, A it applies C's toBase, then B's.
// The result is null when the ancestor is not in the chain.
void* TypeInfo::Upcast(void* object, const TypeInfo& ancestor) const {
    for (const TypeInfo* t : m_chain) {
        if (t == &ancestor) return object;
        if (!object || !t->m_functions.toBase) return nullptr;
        object = t->m_functions.toBase(object);
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t : m_chain)
        for (const auto& f : t->m_fields)
            if (f->Name() == name) return f.get();
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    // The test uses the value before the decrement, so a chain of three gives levels 2, 1, 0 and
    // base fields come first.
    for (size_t level = m_chain.size(); level-- > 0;)
        for (const auto& f : m_chain[level]->m_fields)
            out.push_back(f.get());
    return out;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t : m_chain)
        for (const auto& m : t->m_methods)
            if (m->Name() == name) return m.get();
    return nullptr;
}

FieldInfo& TypeInfo::AddField(std::unique_ptr<FieldInfo> field) {
    const std::string& name = field->Name();
    // Keys starting with '$' belong to the content format itself, such as "$id" and "$type".
    if (name.empty() || name[0] == '$')
        throw std::logic_error("The field name '" + name + "' of " + m_name + " is not allowed");
    // This searches the bases too, so a derived type cannot reuse a base field's name. AddMethod
    // checks only its own level, so there a derived method may hide a base one.
    if (FindField(name)) throw std::logic_error(m_name + " already has a field named '" + name + "'");
    field->SetOwner(this);
    m_fields.push_back(std::move(field));
    return *m_fields.back();
}

MethodInfo& TypeInfo::AddMethod(std::unique_ptr<MethodInfo> method) {
    for (const auto& m : m_methods)
        if (m->Name() == method->Name())
            throw std::logic_error(m_name + " already has a method named '" + method->Name() + "'");
    method->SetOwner(this);
    m_methods.push_back(std::move(method));
    return *m_methods.back();
}

void TypeInfo::SetCopiedHook(std::function<void(void*)> hook) {
    m_copied = std::move(hook);
    m_hasCopiedHooks = true;
}

std::string TypeInfo::Suggest(std::string_view unknown) const {
    std::vector<std::string_view> names;
    for (const FieldInfo* f : AllFields())
        names.push_back(f->Name());
    return DidYouMean(unknown, names);
}

bool TypeInfo::ReadFields(void* object, const Json& json, ReadContext& ctx, FieldsMode mode,
                          std::initializer_list<std::string_view> reserved) const {
    if (!JsonAccess::IsObject(json)) return ctx.Expected("an object with the fields of " + m_name, json);
    const size_t members = SizeOf(json);
    std::vector<char> used(members, 0);
    bool ok = true;
    void* pointers[kMaxChain];
    const size_t levels = std::min(m_chain.size(), kMaxChain);
    pointers[0] = object;
    for (size_t i = 1; i < levels; ++i)
        pointers[i] = m_chain[i - 1]->m_functions.toBase(pointers[i - 1]);
    for (size_t level = levels; level-- > 0;) {
        for (const auto& field : m_chain[level]->m_fields) {
            size_t found = members;
            for (size_t k = 0; k < members; ++k) {
                if (!used[k] && MemberKey(json, k) == field->Name()) {
                    found = k;
                    break;
                }
            }
            if (found == members) {
                if (mode == FieldsMode::Full && field->IsRequired()) {
                    ctx.Error("missing the required field '" + field->Name() + "' of " + m_name);
                    ok = false;
                }
                continue;
            }
            used[found] = 1;
            ReadScope scope(ctx, field->Name());
            // A setter may refuse a value; that is a problem of the content, not of the program.
            try {
                if (!field->Read(pointers[level], MemberValue(json, found), ctx)) ok = false;
            } catch (const std::exception& e) {
                ctx.Error(std::string("the value was refused: ") + e.what());
                ok = false;
            }
        }
    }
    for (size_t k = 0; k < members; ++k) {
        if (used[k]) continue;
        const std::string& key = MemberKey(json, k);
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        ReadScope scope(ctx, key);
        ctx.Error("unknown field '" + JsonPointer::Shorten(key) + "' of " + m_name +
                  (ctx.IsListFull() ? std::string() : Suggest(key)));
        ok = false;
    }
    if (ok) {
        try {
            RunLoaded(object);
        } catch (const std::exception& e) {
            ctx.Error("the loaded " + m_name + " refused its values: " + e.what());
            ok = false;
        }
    }
    if (ok && ctx.Session().IsCheck()) {
        try {
            for (ContentProblem& problem : RunChecked(object))
                ctx.Session().Report(ctx.File(), ctx.Pointer() + problem.place, std::move(problem.message));
        } catch (const std::exception& e) {
            ctx.Error("the check of " + m_name + " failed: " + e.what());
        }
    }
    return ok;
}

void TypeInfo::WriteFields(const void* object, Json& json, WriteContext& ctx) const {
    MakeObject(json);
    const void* pointers[kMaxChain];
    const size_t levels = std::min(m_chain.size(), kMaxChain);
    pointers[0] = object;
    // The cast is needed because toBase takes a mutable pointer; the result is treated as const
    // again.
    for (size_t i = 1; i < levels; ++i)
        pointers[i] = m_chain[i - 1]->m_functions.toBase(const_cast<void*>(pointers[i - 1]));
    for (size_t level = levels; level-- > 0;) {
        for (const auto& field : m_chain[level]->m_fields) {
            ctx.Push(field->Name());
            field->Write(pointers[level], Member(json, field->Name()), ctx);
            ctx.Pop();
        }
    }
}

// One chain drives both sides, so both pointers must address objects of this type. Hooks are not
// run here; RunCopied does that separately.
void TypeInfo::CopyFields(const void* from, void* to, CopyContext& ctx) const {
    const void* source[kMaxChain];
    void* target[kMaxChain];
    const size_t levels = std::min(m_chain.size(), kMaxChain);
    source[0] = from;
    target[0] = to;
    for (size_t i = 1; i < levels; ++i) {
        auto toBase = m_chain[i - 1]->m_functions.toBase;
        source[i] = toBase(const_cast<void*>(source[i - 1]));
        target[i] = toBase(target[i - 1]);
    }
    for (size_t level = levels; level-- > 0;)
        for (const auto& field : m_chain[level]->m_fields)
            field->Copy(source[level], target[level], ctx);
}

// Base hooks run before derived ones, so a derived hook finds its base part already settled.
// Exceptions pass to the caller; ReadFields turns them into content errors.
void TypeInfo::RunLoaded(void* object) const {
    void* pointers[kMaxChain];
    const size_t levels = std::min(m_chain.size(), kMaxChain);
    pointers[0] = object;
    for (size_t i = 1; i < levels; ++i)
        pointers[i] = m_chain[i - 1]->m_functions.toBase(pointers[i - 1]);
    for (size_t level = levels; level-- > 0;)
        if (m_chain[level]->m_loaded) m_chain[level]->m_loaded(pointers[level]);
}

ContentProblems TypeInfo::RunChecked(const void* object) const {
    ContentProblems problems;
    const void* pointers[kMaxChain];
    const size_t levels = std::min(m_chain.size(), kMaxChain);
    pointers[0] = object;
    for (size_t i = 1; i < levels; ++i)
        pointers[i] = m_chain[i - 1]->m_functions.toBase(const_cast<void*>(pointers[i - 1]));
    for (size_t level = levels; level-- > 0;) {
        if (!m_chain[level]->m_checked) continue;
        ContentProblems found = m_chain[level]->m_checked(pointers[level]);
        problems.insert(problems.end(), std::make_move_iterator(found.begin()),
                        std::make_move_iterator(found.end()));
    }
    return problems;
}

void TypeInfo::RunCopied(void* object) const {
    // Spares types without any copied hook the pointer walk on each copy.
    if (!m_hasCopiedHooks) return;
    void* pointers[kMaxChain];
    const size_t levels = std::min(m_chain.size(), kMaxChain);
    pointers[0] = object;
    for (size_t i = 1; i < levels; ++i)
        pointers[i] = m_chain[i - 1]->m_functions.toBase(pointers[i - 1]);
    for (size_t level = levels; level-- > 0;)
        if (m_chain[level]->m_copied) m_chain[level]->m_copied(pointers[level]);
}

} // namespace Tallowmere::Engine
