#include "framework/Core/CurrencyResource/ResourceType.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void ResourceType::Reflect(Engine::TypeBuilder<ResourceType>& t) {
    t.Field("Name", &ResourceType::Name);
    t.Field("Sprite", &ResourceType::Sprite);
    t.Field("UseInteger", &ResourceType::UseInteger);
}

} // namespace Tallowmere::Core
