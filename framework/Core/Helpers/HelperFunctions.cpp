#include "framework/Core/Helpers/HelperFunctions.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <stdexcept>

namespace Tallowmere::Core {

using Engine::Ref;

namespace {

// World tasks, so that they outlive the caller; they hold their targets by reference and end with the
// world.
Engine::Sequence DestroyLater(Ref<Engine::Object> obj, float duration) {
    co_await Engine::WaitRealSeconds{duration};
    if (Engine::Application::IsRunning()) Engine::Object::Destroy(obj.Get());
}

Engine::Sequence SetParentLater(Ref<Engine::Transform> child, Ref<Engine::Transform> parent,
                                Engine::Vector3 localPosition, float duration,
                                std::function<void()> callback) {
    co_await Engine::WaitRealSeconds{duration};
    if (!Engine::Application::IsRunning()) co_return;
    if (child && parent) {
        child->SetParent(parent.Get());
        child->SetLocalPosition(localPosition);
        if (callback) callback();
    } else if (child) {
        Engine::Object::Destroy(child->gameObject());
    }
}

} // namespace

Engine::Camera* HelperFunctions::Camera() {
    static Ref<Engine::Camera> cached;
    if (!cached) cached = Engine::Camera::Main();
    return cached.Get();
}

bool HelperFunctions::IsPointerOverUIElementMultiPlatform(const Engine::EventSystem* eventSystem) {
    if (Engine::Input::TouchCount() == 0) return false;
    if (!eventSystem) return false;
    return eventSystem->IsPointerOverUI(Engine::Input::GetTouch(0).fingerId);
}

void HelperFunctions::SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

void HelperFunctions::DestroyAfterSeconds(Engine::Object* obj, float duration) {
    if (Engine::World* world = Engine::World::Current()) world->StartTask(DestroyLater(Ref(obj), duration));
}

void HelperFunctions::SetParentAfterSeconds(Engine::Transform* child, Engine::Transform* parent,
                                            Engine::Vector3 localPosition, float duration,
                                            std::function<void()> callback) {
    if (Engine::World* world = Engine::World::Current()) {
        world->StartTask(
            SetParentLater(Ref(child), Ref(parent), localPosition, duration, std::move(callback)));
    }
}

void HelperFunctions::LogIndexBelowZero() {
    Engine::Log::Error("Index is less than zero. Array is not modified");
}

void HelperFunctions::LogIndexPastEnd() {
    Engine::Log::Error("Index exceeds array length. Array is not modified");
}

void HelperFunctions::ThrowIndexOutOfRange(int index, size_t count) {
    throw std::out_of_range(
        Engine::Text::Format("Index {0} is out of range for a list of {1}", index, count));
}

void HelperFunctions::ThrowEmpty() {
    throw std::out_of_range("Cannot pick an element of an empty collection");
}

} // namespace Tallowmere::Core
