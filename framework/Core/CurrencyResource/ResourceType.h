#pragma once

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// One kind of countable quantity (coins, juice, ...), authored inside a ResourceDatabase. Holders look
// kinds up by name and make a whole-number or a decimal resource from it.
struct ResourceType {
    // Display name of the resource.
    std::string Name;
    // Content path of the resource's icon; shown by views, not read by the resource code.
    std::string Sprite;
    // True: held as a whole number (ResourceInt); false: as a decimal number (ResourceFloat).
    bool UseInteger = true;

    static void Reflect(Engine::TypeBuilder<ResourceType>& t);
};

} // namespace Tallowmere::Core
