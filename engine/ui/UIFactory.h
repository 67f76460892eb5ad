#pragma once
// Shortcuts for building UI from code (tools, tests, screens made at run time): each creates a scene
// object with a RectTransform and the components of a common element. Authored screens come from
// content instead; both give the same objects.

#include "engine/animation/AssetPtr.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Tallowmere::Engine {

class Button;
class Canvas;
class EventSystem;
class RectTransform;
class Transform;
class UIImage;
class UIText;

class UIFactory {
public:
    // A root canvas (reference 1080 x 1920) with a ray caster.
    static Canvas* CreateCanvas(const std::string& name = "Canvas", int sortOrder = 0);
    static EventSystem* CreateEventSystem(const std::string& name = "EventSystem");
    // An element centred on its parent, of the given size in reference units.
    static RectTransform* CreateElement(const std::string& name, Transform* parent,
                                        Vector2 size = Vector2(100.0f));
    static UIImage* CreateImage(const std::string& name, Transform* parent, AssetPtr<Sprite> sprite = nullptr,
                                Color color = Color::White(), Vector2 size = Vector2(100.0f));
    static UIText* CreateText(const std::string& name, Transform* parent, const std::string& text,
                              int fontSize = 36, Vector2 size = Vector2(400.0f, 100.0f));
    // A rounded, sliced image with a button and a centred label child named "Label".
    static Button* CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                Vector2 size = Vector2(400.0f, 140.0f));
};

} // namespace Tallowmere::Engine
