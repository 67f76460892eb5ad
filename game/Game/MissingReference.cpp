#include "game/Game/MissingReference.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace Tallowmere::Game {

void MissingReference::Report(const Engine::Component* owner, bool& reported, std::string_view what,
                              std::string_view consequence) {
    if (reported) return;
    reported = true;
    std::string text = owner ? owner->TypeName() + " on " + owner->gameObject()->Name() : std::string("?");
    text += " has no ";
    text += what;
    text += ": ";
    text += consequence;
    Engine::Log::Warning(text, owner);
}

} // namespace Tallowmere::Game
