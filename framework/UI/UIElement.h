#pragma once
// The base of every screen element (start menu, panels, bars, coin counter, feedbacks, tutorials, restart
// buttons, the fade): a plain object authored inside HyperCasualUI, which owns it, initializes it once and
// shows and hides it. Its visual root is a scene object (uIObject) that showing activates and hiding
// deactivates; each kind sets its own element type when initialized, overwriting the authored one.
//
// Elements have no frame of their own: their timed operations (a feedback's timed hide, the fades) run as
// sequences of the host component that HyperCasualUI sets (SetHost), so they stop when it goes.

#include "framework/UI/ElementTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace Tallowmere::Engine {
class Component;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::UI {

class UIElement {
public:
    virtual ~UIElement() = default;

    // The scene object that is the element's visual root.
    Engine::Ref<Engine::GameObject> uIObject;
    UIElementType uIElementType = UIElementType::MainMenu;

    Engine::GameObject* UIObject() const { return uIObject.Get(); }
    UIElementType ElementType() const { return uIElementType; }
    bool IsShowing() const { return m_isShowing; }
    bool Initialized() const { return m_initialized; }

    // Base: marks the element initialized. Each kind sets its element type first.
    virtual void Initialize();
    // Base: IsShowing and the scene object's active flag. An element without a scene object only keeps
    // the flag (the content check reports it).
    virtual void Show();
    virtual void Hide();

    // The component whose sequences time this element's operations; absent until set.
    Engine::Component* Host() const;
    void SetHost(Engine::Component* host);

    static void Reflect(Engine::TypeBuilder<UIElement>& t);

protected:
    // Starts `sequence` on the host; without a host it logs an error and returns a finished handle.
    Engine::SequenceHandle StartOnHost(Engine::Sequence sequence, const char* what);

private:
    bool m_isShowing = false;
    bool m_initialized = false;
    Engine::Ref<Engine::Component> m_host;
};

} // namespace Tallowmere::UI
