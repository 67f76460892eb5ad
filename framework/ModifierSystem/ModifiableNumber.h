#pragma once

#include "framework/ModifierSystem/ModifierName.h"

#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::ModifierSystem {

class ModifierHandler;

// A number derived at the moment of use from a base value and the modifiers a handler holds under the
// number's type and one of its tags. Authored inside components and data assets (a coin's amount, an
// entity's movement speed). The type and tags are interned names, so evaluation compares pointers.
struct ModifiableNumber {
    // When true, the evaluated value is rounded to a whole number (halves to even), still a float.
    bool UseAsInt = false;
    // The value before any modifier.
    float BaseValue = 0.0f;
    // The modifier type that can affect this number.
    ModifierName ModifiableType;
    // The tags under which modifiers affect this number; an empty list matches no container.
    std::vector<ModifierName> ModifiableTags;

    ModifiableNumber() = default;
    ModifiableNumber(float baseValue, std::string_view type, const std::vector<std::string>& tags,
                     bool useAsInt)
        : UseAsInt(useAsInt), BaseValue(baseValue), ModifiableType(type),
          ModifiableTags(tags.begin(), tags.end()) {}

    // The evaluated value, or BaseValue unchanged (not even rounded) when the handler is absent.
    // Callers that need an integer truncate the result themselves.
    float Get(const Engine::Ref<ModifierHandler>& modifierHandler) const;

    static void Reflect(Engine::TypeBuilder<ModifiableNumber>& t);
};

} // namespace Tallowmere::ModifierSystem
