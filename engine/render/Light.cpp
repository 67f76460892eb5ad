#include "engine/render/Light.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"

namespace Tallowmere::Engine {

void Light::Reflect(TypeBuilder<Light>& t) {
    t.Field("type", &Light::type);
    AnimatedFields::Field(t, "color", &Light::color);
    AnimatedFields::Field(t, "intensity", &Light::intensity);
    t.Field("shadows", &Light::shadows);
    AnimatedFields::Field(t, "shadowStrength", &Light::shadowStrength);
    t.Field("shadowBias", &Light::shadowBias);
}

Light::~Light() {
    if (m_system) m_system->UnregisterLight(this);
}

Vector3 Light::Direction() const {
    Transform* t = transform();
    // Without a transform the direction falls back to a constant.
    return t ? t->Forward() : Vec::Forward;
}

void Light::OnEnable() {
    if (GameObject* object = gameObject()) SceneRenderer::Of(*object->GetWorld()).RegisterLight(this);
}

void Light::OnDisable() {
    if (m_system) m_system->UnregisterLight(this);
}

} // namespace Tallowmere::Engine
