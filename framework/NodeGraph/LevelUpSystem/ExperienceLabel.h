#pragma once
// Shows a level handler's level and experience in a UI text: "Level 3  450 / 900 XP" with the default
// format. Lives beside (or above) the text it writes; rewrites it only when the level or the experience
// moved since it last wrote, so an idle screen costs one comparison a frame.
//
// Format arguments: {0} the level counted from 1, {1} the experience, {2} the threshold of the next
// level ("max" at the last level), {3} the zero-based level.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace Tallowmere::Engine {
class UIText;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::LevelUpSystem {

class LevelHandler;

class ExperienceLabel : public Engine::Component {
public:
    Engine::Ref<LevelHandler> Handler;
    // Absent: the text on this object.
    Engine::Ref<Engine::UIText> Label;
    std::string format = "Level {0}  {1} / {2} XP";

    void Start() override;
    void Update() override;

    // Writes the text now.
    void Show();
    // The text for the handler as it stands.
    std::string Text() const;

    static void Reflect(Engine::TypeBuilder<ExperienceLabel>& t);

private:
    int64_t m_shownExperience = -1;
    int m_shownLevel = -2;
};

} // namespace Tallowmere::LevelUpSystem
