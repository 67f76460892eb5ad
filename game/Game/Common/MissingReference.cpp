#include "game/Game/Common/MissingReference.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace Tallowmere::Game {

void MissingReference::Report(const Engine::Component* owner, bool& reported, std::string_view what,
                              std::string_view consequence) {
    if (reported) return;
    reported = true;
    Engine::Log::Warning(Describe(owner, what, consequence), owner);
}

std::string MissingReference::Describe(const Engine::Component* owner, std::string_view what,
                                       std::string_view consequence) {
    std::string text = owner ? owner->TypeName() + " on '" + owner->Name() + "'" : std::string("?");
    text += " has no ";
    text += what;
    text += ": ";
    text += consequence;
    return text;
}

} // namespace Tallowmere::Game
