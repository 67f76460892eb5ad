#pragma once
// A short-lived visual (a cone's sweep, a blast's ring): its sprites fade out over `seconds` of game
// time, then the object goes. The effects that spawn such visuals leave their end to the visual.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class SpriteRenderer;
} // namespace Tallowmere::Engine

namespace Tallowmere::Samples {

class ArenaFade : public Engine::Component {
public:
    float seconds = 0.3f;

    void Start() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<ArenaFade>& t);

private:
    struct Faded {
        Engine::Ref<Engine::SpriteRenderer> renderer;
        float alpha = 1.0f;
    };
    std::vector<Faded> m_sprites;
    float m_age = 0.0f;
};

} // namespace Tallowmere::Samples
