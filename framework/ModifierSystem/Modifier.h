#pragma once

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::ModifierSystem {

// One change to a modifiable number: added to the base value, a fractional factor, and added after the
// factor. A value record: containers store their own copies.
struct Modifier {
    // When true, a container accepts at most one unique modifier with this identifier.
    bool IsUnique = false;
    // The name used to find and remove the modifier.
    std::string ModifierIdentifier;
    // Added to the base value before multiplication.
    float BaseAddition = 0.0f;
    // The total factor is 1 + the sum of all multipliers (0 leaves the value, 0.5 adds 50 %).
    float Multiplier = 0.0f;
    // Added after multiplication.
    float Addition = 0.0f;

    Modifier() = default;
    Modifier(std::string identifier, float baseAddition, float mult, float addition, bool isUnique)
        : IsUnique(isUnique), ModifierIdentifier(std::move(identifier)), BaseAddition(baseAddition),
          Multiplier(mult), Addition(addition) {}

    // The identifier of a, the sums of the three numbers, unique when either is.
    friend Modifier operator+(const Modifier& a, const Modifier& b) {
        Modifier sum;
        sum.ModifierIdentifier = a.ModifierIdentifier;
        sum.BaseAddition = a.BaseAddition + b.BaseAddition;
        sum.Multiplier = a.Multiplier + b.Multiplier;
        sum.Addition = a.Addition + b.Addition;
        sum.IsUnique = a.IsUnique || b.IsUnique;
        return sum;
    }

    friend bool operator==(const Modifier&, const Modifier&) = default;

    static void Reflect(Engine::TypeBuilder<Modifier>& t);
};

} // namespace Tallowmere::ModifierSystem
