#pragma once
// One registered field of a type: a data member or a property (getter and setter). The same description
// serves loading, writing back, instantiate and the content check.

#include "engine/content/ValueType.h"

#include <memory>
#include <string>

namespace Tallowmere::Engine {

class TypeInfo;

// Reaches the value of one field inside an object of the field's owner type.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual bool Read(void* owner, const Json& json, ReadContext& ctx) const = 0;
    virtual void Write(const void* owner, Json& json, WriteContext& ctx) const = 0;
    virtual void Copy(const void* from, void* to, CopyContext& ctx) const = 0;
    // A field may be read with a stricter kind than its C++ type gives (a tag, a layer).
    virtual void SetValueType(const ValueType* type) = 0;
};

class FieldInfo {
public:
    FieldInfo(std::string name, const ValueType* type, std::unique_ptr<FieldAccess> access, bool property)
        : m_name(std::move(name)), m_type(type), m_access(std::move(access)), m_property(property) {}

    const std::string& Name() const { return m_name; }
    const ValueType& Type() const { return *m_type; }
    // A property reads and writes through its getter and setter.
    bool IsProperty() const { return m_property; }
    // Content must give a value (a missing one is an error instead of the code default).
    bool IsRequired() const { return m_required; }
    // Drawn afresh for every copy instead of copied.
    bool IsIdentity() const { return m_identity; }
    const TypeInfo* Owner() const { return m_owner; }

    // `owner` points at an object of the owner type.
    bool Read(void* owner, const Json& json, ReadContext& ctx) const {
        return m_access->Read(owner, json, ctx);
    }
    void Write(const void* owner, Json& json, WriteContext& ctx) const { m_access->Write(owner, json, ctx); }
    void Copy(const void* from, void* to, CopyContext& ctx) const { m_access->Copy(from, to, ctx); }

    // Used while a type is being described (TypeBuilder).
    void SetRequired(bool required) { m_required = required; }
    void SetIdentity(bool identity) { m_identity = identity; }
    void SetType(const ValueType* type) { m_type = type; }
    void SetAccess(std::unique_ptr<FieldAccess> access) { m_access = std::move(access); }
    void SetOwner(const TypeInfo* owner) { m_owner = owner; }

private:
    std::string m_name;
    const ValueType* m_type;
    std::unique_ptr<FieldAccess> m_access;
    const TypeInfo* m_owner = nullptr;
    bool m_property = false;
    bool m_required = false;
    bool m_identity = false;
};

} // namespace Tallowmere::Engine
