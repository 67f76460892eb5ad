/*
 * Keeps modifiers in the order they were added and finds them by a linear search on the
 * identifier.
 */
#include "framework/ModifierSystem/ModifierContainer.h"

namespace Tallowmere::ModifierSystem {

bool ModifierContainer::AddModifier(const Modifier& mod) {
    if (mod.IsUnique) {
        for (const Modifier& entry : ActiveModifiers) {
            // Both sides must be unique: a non-unique "a" does not block a unique "a", nor the
            // reverse.
            if (entry.IsUnique && entry.ModifierIdentifier == mod.ModifierIdentifier) return false;
        }
    }
    ActiveModifiers.push_back(mod);
    return true;
}

bool ModifierContainer::RemoveModifier(std::string_view identifier) {
    for (auto it = ActiveModifiers.begin(); it != ActiveModifiers.end(); ++it) {
        if (it->ModifierIdentifier == identifier) {
            ActiveModifiers.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace Tallowmere::ModifierSystem
