#include "framework/Core/Utilities/DeepCopy.h"

#include "engine/core/TypeName.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Tallowmere::Core {

void DeepCopy::RequireRegistered(const Engine::TypeRegistry& types, const Engine::ValueType& valueType,
                                 std::type_index type) {
    std::vector<Engine::TypeNeed> needs;
    valueType.needs(needs);
    for (const Engine::TypeNeed& need : needs) {
        bool known = need.isEnum ? types.FindEnum(need.type) != nullptr : types.Find(need.type) != nullptr;
        if (!known)
            throw std::invalid_argument("DeepCopy of " + Engine::ShortTypeName(type.name()) + ": the type " +
                                        Engine::ShortTypeName(need.type.name()) +
                                        " is not registered, so its values cannot be copied");
    }
}

} // namespace Tallowmere::Core
