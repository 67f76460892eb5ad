#include "framework/NodeGraph/LevelUpSystem/ExperienceLabel.h"

#include "framework/NodeGraph/LevelUpSystem/LevelHandler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::LevelUpSystem {

void ExperienceLabel::Reflect(Engine::TypeBuilder<ExperienceLabel>& t) {
    t.Field("Handler", &ExperienceLabel::Handler);
    t.Field("Label", &ExperienceLabel::Label);
    t.Field("format", &ExperienceLabel::format);
    t.Method("Show", &ExperienceLabel::Show);
}

void ExperienceLabel::Start() {
    if (!Label.Get()) Label = GetComponent<Engine::UIText>();
    Show();
}

void ExperienceLabel::Update() {
    const LevelHandler* handler = Handler.Get();
    if (handler && (handler->Experience != m_shownExperience || handler->Level != m_shownLevel)) Show();
}

std::string ExperienceLabel::Text() const {
    const LevelHandler* handler = Handler.Get();
    if (!handler) return {};
    const auto next = static_cast<size_t>(handler->Level + 1);
    const std::string nextThreshold =
        handler->Level >= 0 && next < handler->Thresholds.size()
            ? Engine::Text::ToText(static_cast<long long>(handler->Thresholds[next]))
            : std::string("max");
    return Engine::Text::Format(format, handler->Level + 1, static_cast<long long>(handler->Experience),
                                nextThreshold, handler->Level);
}

void ExperienceLabel::Show() {
    const LevelHandler* handler = Handler.Get();
    Engine::UIText* label = Label.Get();
    if (!handler || !label) return;
    label->text = Text();
    m_shownExperience = handler->Experience;
    m_shownLevel = handler->Level;
}

} // namespace Tallowmere::LevelUpSystem
