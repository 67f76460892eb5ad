/*
 * Builds UI objects by layering: CreateElement makes the object and its rectangle, CreateImage and
 * CreateText add a graphic to it, and CreateButton combines an image, a button and a text child.
 * The returned pointers refer to components on the new scene objects.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::Engine {

Canvas* UIFactory::CreateCanvas(const std::string& name, int sortOrder) {
    // Created with the active argument false and switched on only at the end, so the components
    // and the sort order are in place before the object becomes active.
    GameObject* object = GameObject::Create(name, nullptr, false);
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    object->AddComponent<GraphicRaycaster>();
    object->SetActive(true);
    return canvas;
}

EventSystem* UIFactory::CreateEventSystem(const std::string& name) {
    return GameObject::Create(name)->AddComponent<EventSystem>();
}

RectTransform* UIFactory::CreateElement(const std::string& name, Transform* parent, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    // With both anchors at their default of 0.5 the parent adds nothing to the size, so the size
    // delta is the size itself.
    rect->SetSizeDelta(size);
    return rect;
}

UIImage* UIFactory::CreateImage(const std::string& name, Transform* parent, AssetPtr<Sprite> sprite,
                                Color color, Vector2 size) {
    RectTransform* rect = CreateElement(name, parent, size);
    auto* image = rect->gameObject()->AddComponent<UIImage>();
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

UIText* UIFactory::CreateText(const std::string& name, Transform* parent, const std::string& text,
                              int fontSize, Vector2 size) {
    RectTransform* rect = CreateElement(name, parent, size);
    auto* label = rect->gameObject()->AddComponent<UIText>();
    label->text = text;
    label->fontSize = fontSize;
    return label;
}

Button* UIFactory::CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                Vector2 size) {
    // One sprite serves every button: the static is made on the first call and shared afterwards.
    static const std::shared_ptr<Sprite> rounded = UISprites::RoundedRectangle(32);
    UIImage* background = CreateImage(name, parent, rounded, Color::White(), size);
    background->type = ImageType::Sliced;
    // The image is added before the button because Selectable::Awake looks for a Graphic on the
    // same object when no target was set.
    auto* button = background->gameObject()->AddComponent<Button>();
    UIText* text = CreateText("Label", background->transform(), label, 48, size);
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color(0.12f, 0.12f, 0.14f, 1.0f);
    // The label covers the whole button, so it is taken out of ray casts and the background
    // receives the pointer.
    text->raycastTarget = false;
    RectTransform* textRect = text->GetRectTransform();
    // Anchors from 0 to 1 with a zero size delta stretch the label over the button, replacing the
    // fixed size passed to CreateText, so it follows later changes of the button's size.
    textRect->Place(Vector2(0.0f), Vector2(1.0f), Vector2(0.0f), Vector2(0.0f));
    return button;
}

} // namespace Tallowmere::Engine
