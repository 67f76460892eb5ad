#include "framework/Core/CurrencyResource/Listener.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace Tallowmere::Core {

void Listener::Reflect(Engine::TypeBuilder<Listener>& t) {
    t.Method("ValueChange", &Listener::ValueChange);
    t.Method("FloatValueChange", &Listener::FloatValueChange);
}

void Listener::ValueChange(int value) {
    Engine::Log::Info(Engine::Text::ToText(value), this);
}

void Listener::FloatValueChange(float value) {
    Engine::Log::Info(Engine::Text::ToText(value), this);
}

} // namespace Tallowmere::Core
