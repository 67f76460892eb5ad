#include "framework/Core/CurrencyResource/Resource.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void Resource::Reflect(Engine::TypeBuilder<Resource>& t) {
    t.Abstract();
    t.Property("type", &Resource::Type, &Resource::SetType);
}

} // namespace Tallowmere::Core
