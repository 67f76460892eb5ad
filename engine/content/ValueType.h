#pragma once
// How one C++ type of value is read from content, written back and copied (for instantiate and clone).
// A ValueType is made once per C++ type from its Codec (ValueCodecs.h); fields point at theirs.

#include "engine/content/JsonAccess.h"

#include <string>
#include <typeindex>
#include <vector>

namespace Tallowmere::Engine {

class TypeRegistry;
class ReadContext;
class WriteContext;
class CopyContext;

// A full read needs every required field; a merge (template overrides) changes only what it names.
enum class FieldsMode { Full, Merge };

// A registered type a value needs (a record or an enumeration), for the registry's completeness check.
struct TypeNeed {
    std::type_index type;
    bool isEnum = false;
};

struct ValueType {
    // What content must give: "a number", "a list of Vector3", "a reference to a Health".
    std::string (*describe)(const TypeRegistry& types);
    // Reads `json` into the value (records merge into the present value; lists are replaced). Returns
    // false after reporting the problem to the context; the value is then left as it was.
    bool (*read)(const Json& json, void* value, ReadContext& ctx);
    void (*write)(const void* value, Json& json, WriteContext& ctx);
    // Deep-copies `from` into `to` (a freshly made value): records and lists by value, owned objects
    // anew, references redirected into the copied tree, identity values drawn afresh.
    void (*copy)(const void* from, void* to, CopyContext& ctx);
    void (*needs)(std::vector<TypeNeed>& out);
};

template <class T>
const ValueType& ValueTypeOf();

} // namespace Tallowmere::Engine
