/*
 * Both handlers turn the received amount into text and log it, passing this component along with
 * the message.
 */
#include "framework/Core/CurrencyResource/Listener.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace Tallowmere::Core {

void Listener::ValueChange(int value) {
    Engine::Log::Info(Engine::Text::ToText(value), this);
}

void Listener::FloatValueChange(float value) {
    Engine::Log::Info(Engine::Text::ToText(value), this);
}

} // namespace Tallowmere::Core
