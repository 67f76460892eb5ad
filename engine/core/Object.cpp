/*
 * Ties an object's lifetime to the handle its references share: clearing the handle's pointer
 * makes them read as absent, while the record lives until its last holder releases it. Deferred
 * destruction goes through the current World when there is one.
 */
#include "engine/core/Object.h"

#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace Tallowmere::Engine {

namespace {
int64_t g_nextInstanceId = 0;
}

Object::Object() : m_handle(new ObjectHandle{this, 1}), m_instanceId(++g_nextInstanceId) {}

Object::~Object() {
    // Clear the pointer before giving up the object's own count, since Release may delete the
    // record.
    Invalidate();
    m_handle->Release();
}

void Object::Invalidate() noexcept {
    m_handle->object = nullptr;
}

void Object::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    object->RequestDestroy(delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    object->DestroyNow();
}

void Object::RequestDestroy(float delay) {
    if (World* world = World::Current()) {
        world->RequestDestroy(this, delay);
    } else {
        // Without a world nothing can be scheduled, so the delay is ignored.
        Invalidate();
    }
}

void Object::DestroyNow() {
    Invalidate();
}

namespace Detail {
void ThrowMissingReference(const char* typeName, bool wasSet) {
    std::string type = ShortTypeName(typeName);
    if (wasSet) {
        throw MissingReferenceError("The object of type " + type +
                                    " has been destroyed but you are still trying to access it.");
    }
    throw MissingReferenceError("The reference of type " + type + " is not set to an object.");
}
} // namespace Detail

} // namespace Tallowmere::Engine
