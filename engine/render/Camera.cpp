#include "engine/render/Camera.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Tallowmere::Engine {

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographic", &Camera::orthographic);
    AnimatedFields::Field(t, "fieldOfView", &Camera::fieldOfView);
    AnimatedFields::Field(t, "orthographicSize", &Camera::orthographicSize);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("clearFlags", &Camera::clearFlags);
    AnimatedFields::Field(t, "backgroundColor", &Camera::backgroundColor);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
}

namespace {

// Keeps divisions finite for points in the camera's own plane.
float SafeDepth(float z) {
    // Keeps the sign, so a point just behind the camera stays mirrored instead of jumping to the
    // front.
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    return z < 0.0f ? -kMin : kMin;
}

} // namespace

// Covers destruction while still registered; the renderer's list holds plain pointers and would
// otherwise keep a dangling one.
Camera::~Camera() {
    if (m_system) m_system->UnregisterCamera(this);
}

void Camera::OnEnable() {
    if (GameObject* object = gameObject()) SceneRenderer::Of(*object->GetWorld()).RegisterCamera(this);
}

void Camera::OnDisable() {
    if (m_system) m_system->UnregisterCamera(this);
}

// At least 1, like the height, so Aspect and the screen conversions never divide by zero.
int Camera::PixelWidth() const {
    return std::max(Screen::Width(), 1);
}

int Camera::PixelHeight() const {
    return std::max(Screen::Height(), 1);
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    Transform* t = transform();
    Matrix4x4 pose = glm::translate(Matrix4x4(1.0f), t->Position()) * glm::mat4_cast(t->Rotation());
    // The engine looks along +z; OpenGL view space looks along -z.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // Perspective depth needs a positive near plane and a far plane beyond it. A near of 0.3 with
    // a far of 0.1 yields a far of 0.301.
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        float h = orthographicSize, w = h * Aspect();
        return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
    }
    float fov = Mathf::Clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspective(fov * Mathf::Deg2Rad, Aspect(), nearPlane, farPlane);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    // Camera-local point (x right, y up, z forward) at depth v.z.
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        local = Vector3(nx * orthographicSize * Aspect(), ny * orthographicSize, v.z);
    } else {
        // Half the view's height at depth 1; multiplying by v.z widens it with distance. At 60
        // degrees and depth 10 the top edge lies about 5.77 units above the axis.
        float tanHalf = std::tan(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
        local = Vector3(nx * tanHalf * Aspect() * v.z, ny * tanHalf * v.z, v.z);
    }
    Transform* t = transform();
    return t->Position() + t->Rotation() * local;
}

// Inverse of ViewportToWorldPoint. The guarded depth is used only for dividing; the returned z is
// the true one.
Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    Transform* t = transform();
    Vector3 local = glm::inverse(t->Rotation()) * (p - t->Position());
    if (orthographic) {
        float h = orthographicSize != 0.0f ? orthographicSize : 1e-6f;
        return Vector3(local.x / (h * Aspect()) * 0.5f + 0.5f, local.y / h * 0.5f + 0.5f, local.z);
    }
    float tanHalf = std::tan(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    float z = SafeDepth(local.z);
    return Vector3(local.x / (z * tanHalf * Aspect()) * 0.5f + 0.5f, local.y / (z * tanHalf) * 0.5f + 0.5f,
                   local.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(Vector3(s.x / PixelWidth(), s.y / PixelHeight(), s.z));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
    Vector3 v = WorldToViewportPoint(p);
    return Vector3(v.x * PixelWidth(), v.y * PixelHeight(), v.z);
}

// The perspective direction runs from the camera's position through the near-plane point, and the
// positive near distance keeps it from being zero. Orthographic rays are all parallel to the
// forward axis.
Ray Camera::ViewportPointToRay(const Vector3& v) const {
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    Vector3 origin = ViewportToWorldPoint(Vector3(v.x, v.y, nearPlane));
    if (orthographic) return Ray(origin, transform()->Forward());
    return Ray(origin, origin - transform()->Position());
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(Vector3(s.x / PixelWidth(), s.y / PixelHeight(), 0.0f));
}

float Camera::PixelsPerUnitAt(const Vector3& p) const {
    const float height = static_cast<float>(PixelHeight());
    // A view 1080 pixels high with size 5 shows 10 units, so 108 pixels per unit. In perspective
    // the visible height is 2 * depth * tanHalf instead, about 93.5 pixels per unit at 60 degrees
    // and depth 10.
    if (orthographic) return orthographicSize > 0.0f ? height / (2.0f * orthographicSize) : 0.0f;
    Transform* t = transform();
    float depth = glm::dot(p - t->Position(), t->Forward());
    if (depth <= 1e-6f) return 0.0f;
    float tanHalf = std::tan(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    return height / (2.0f * depth * tanHalf);
}

Camera* Camera::Main() {
    SceneRenderer* system = SceneRenderer::Current();
    if (!system) return nullptr;
    for (Camera* camera : system->Cameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    SceneRenderer* system = SceneRenderer::Current();
    return system ? system->Cameras() : std::vector<Camera*>{};
}

} // namespace Tallowmere::Engine
