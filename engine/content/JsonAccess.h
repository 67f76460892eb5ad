#pragma once
// Content files are JSON, held as nlohmann::ordered_json so that members keep their file order. Headers that
// every component includes (the reflection templates) see only this narrow, forward-declared access layer;
// the full JSON library stays in the content library's own .cpp files.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {

using Json = nlohmann::ordered_json;

namespace JsonAccess {

bool IsNull(const Json& j);
bool IsBool(const Json& j);
bool IsNumber(const Json& j);
bool IsString(const Json& j);
bool IsArray(const Json& j);
bool IsObject(const Json& j);

bool BoolOf(const Json& j);
// A whole number that fits in 64 bits (also a float with an integral value); false otherwise.
bool ToInt64(const Json& j, int64_t& out);
// Any number (every number the parser accepted is finite).
bool ToDouble(const Json& j, double& out);
const std::string& StringOf(const Json& j);

// Arrays and objects.
size_t SizeOf(const Json& j);
const Json& ElementAt(const Json& array, size_t index);
// Members of an object in file order.
const std::string& MemberKey(const Json& object, size_t index);
const Json& MemberValue(const Json& object, size_t index);
const Json* FindMember(const Json& object, std::string_view key);

// "a string \"fast\"", "the number 2.5", "an object", "null"... for error messages; long texts are cut.
std::string Describe(const Json& j);

// Writing.
void SetNull(Json& j);
void SetBool(Json& j, bool value);
void SetInt(Json& j, int64_t value);
void SetDouble(Json& j, double value);
void SetString(Json& j, std::string_view value);
void MakeArray(Json& j);
void MakeObject(Json& j);
// Appends a null element (turning a null value into an array first) and returns it.
Json& Append(Json& array);
// Adds (or finds) a member (turning a null value into an object first) and returns it.
Json& Member(Json& object, std::string_view key);

} // namespace JsonAccess
} // namespace Tallowmere::Engine
