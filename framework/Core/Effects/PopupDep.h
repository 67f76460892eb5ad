#pragma once

#include "framework/Core/Effects/PopupType.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// What a popup is handed: its text, and its type (carried with the text; the popup itself does not read
// it).
struct PopupDep {
    std::string Text;
    Core::PopupType PopupType = Core::PopupType::Damage;

    static void Reflect(Engine::TypeBuilder<PopupDep>& t);
};

} // namespace Tallowmere::Core
