#include "engine/content/Codecs/CodecMessages.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/TypeName.h"

#include <cctype>

namespace Tallowmere::Engine::Detail {

std::string TypeDisplayName(const TypeRegistry& types, std::type_index type) {
    if (const TypeInfo* info = types.Find(type)) return info->Name();
    if (const EnumInfo* info = types.FindEnum(type)) return info->Name();
    return ShortTypeName(type.name());
}

std::string Article(const std::string& name) {
    if (name.empty()) return "a";
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u') ? "an" : "a";
}

} // namespace Tallowmere::Engine::Detail
