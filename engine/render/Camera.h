#pragma once
// A view of the scene drawn to the whole screen: perspective (vertical field of view in degrees) or
// orthographic (half height in world units), clipping planes, what it clears to, and the order among
// cameras (lower depth draws first). It looks along its object's forward axis (+z).
//
// Screen points are pixels with the origin at the bottom left of the screen (Screen::Width() x
// Screen::Height()); their z is the depth in world units along the view axis, negative for points
// behind the camera. Viewport points are the same with x and y from 0 to 1.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ray.h"

#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

enum class CameraClearFlags {
    Skybox,     // the current sky material (RenderSettings), or the background colour without one
    SolidColor, // the background colour
    Depth,      // depth only: draws over what earlier cameras drew
    Nothing,
};

class Camera final : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f};
    float depth = 0.0f;
    LayerMask cullingMask = LayerMask::Everything();

    // Width over height of the screen.
    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    // World to view space (view space looks down -z, as OpenGL expects; scale is ignored).
    Matrix4x4 WorldToCameraMatrix() const;
    // OpenGL clip space (depth -1..1).
    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // A ray from the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Ray ScreenPointToRay(const Vector2& screenPoint) const {
        return ScreenPointToRay(Vector3(screenPoint, 0.0f));
    }
    // The world point at depth screenPoint.z in front of the camera under the screen point.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    // Pixels and depth; a point behind the camera has a negative depth (x and y are then mirrored).
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    Ray ViewportPointToRay(const Vector3& viewportPoint) const;
    // Screen pixels that one world unit covers at the point, on a plane facing the camera; 0 for a point
    // at or behind a perspective camera.
    float PixelsPerUnitAt(const Vector3& worldPoint) const;

    // The first enabled camera (in the order they were enabled) whose object is tagged "MainCamera";
    // null when there is none.
    static Camera* Main();
    // Every enabled camera of the current world, in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

    static void Reflect(TypeBuilder<Camera>& t);

private:
    friend class SceneRenderer;
    class SceneRenderer* m_system = nullptr;
};

} // namespace Tallowmere::Engine
