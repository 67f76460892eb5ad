#pragma once
// How the codecs name types in their messages: the registered name of a type (its C++ name when it is
// not registered) and the article that goes before a name. Used by every codec file.

#include <string>
#include <typeindex>

namespace Tallowmere::Engine {

class TypeRegistry;

namespace Detail {

std::string TypeDisplayName(const TypeRegistry& types, std::type_index type);
// "an" before a vowel, "a" otherwise.
std::string Article(const std::string& name);

} // namespace Detail

} // namespace Tallowmere::Engine
