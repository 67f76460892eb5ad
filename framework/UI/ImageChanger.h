#pragma once
// Switches a UI image between authored looks by index: a sprite from `sprites`, a colour from
// `colors`, or both (a staged progress bar marks the zones reached with it). An index past either end
// takes the nearest entry. Owned by its scene object.

#include "engine/animation/AssetPtr.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIImage.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::UI {

class ImageChanger : public Engine::Component {
public:
    Engine::Ref<Engine::UIImage> target;
    bool changeColor = false;
    bool changeImage = false;
    std::vector<Engine::Color> colors;
    std::vector<Engine::AssetPtr<Engine::Sprite>> sprites;

    // The sprite (when changeImage) and then the colour (when changeColor) of entry `index`.
    void ChangeTo(int index);
    // Without sprites it says "No sprites available" and changes nothing.
    void ChangeImage(int index);
    // Without colours it says "No color available" and changes nothing.
    void ChangeColor(int index);

    static void Reflect(Engine::TypeBuilder<ImageChanger>& t);
};

} // namespace Tallowmere::UI
