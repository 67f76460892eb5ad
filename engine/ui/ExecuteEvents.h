#pragma once
// Sends a pointer event to the components of an object that implement its handler interface, as the
// event system does. Only components that are enabled on active objects receive events; an exception
// escaping a handler is logged naming the object and component, and the other handlers still run.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

#include <utility>
#include <vector>

namespace Tallowmere::Engine {

class ExecuteEvents {
public:
    // Whether the object has a live component implementing the interface.
    template <class Handler>
    static bool CanHandle(const GameObject* object) {
        if (!object || !object->IsActiveInHierarchy()) return false;
        for (const auto& c : object->Components()) {
            if (c->IsActiveAndEnabled() && !c->IsDestroyRequested() && dynamic_cast<Handler*>(c.get()))
                return true;
        }
        return false;
    }

    // The object itself or the first parent up from it that can handle the event; null when none.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object ? object->transform() : nullptr; t; t = t->Parent()) {
            if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    // Calls the handler on every implementing component of the object; false when there was none.
    template <class Handler>
    static bool Execute(GameObject* object, PointerEventData& data,
                        void (Handler::*method)(PointerEventData&), const char* name) {
        if (!object || !object->IsActiveInHierarchy()) return false;
        std::vector<std::pair<Component*, Handler*>> targets;
        for (const auto& c : object->Components()) {
            if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
            if (auto* h = dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get(), h);
        }
        for (const auto& target : targets) {
            Component* component = target.first;
            Handler* handler = target.second;
            // An earlier handler may have switched this one off.
            if (!component->IsActiveAndEnabled() || component->IsDestroyRequested()) continue;
            component->SafeCall(name, [&] { (handler->*method)(data); });
        }
        return !targets.empty();
    }

    // Sends the event to the first object from `object` upwards that handles it; returns that object.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& data,
                                        void (Handler::*method)(PointerEventData&), const char* name) {
        GameObject* handler = GetEventHandler<Handler>(object);
        if (handler) Execute<Handler>(handler, data, method, name);
        return handler;
    }
};

} // namespace Tallowmere::Engine
