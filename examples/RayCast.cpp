// A ray cast: a ray from a turret finds the nearest crate, first through a glass pane, then past it.
//
// Teaches: colliders are components (BoxCollider with a size); a collider without a Rigidbody is static.
// Physics::Raycast returns the nearest hit within a distance and a layer mask, with the collider, the
// point, the surface normal and the distance; queries see colliders where the last physics step left
// them, so the world runs a frame after building them. A mask leaves layers out (~LayerMask::Of(layer)).
//
//   build/debug/examples/example_RayCast

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <cstdio>

using namespace Tallowmere::Engine;

namespace {

constexpr int kGlassLayer = 9;

BoxCollider* Box(const char* name, Vector3 position, Vector3 size, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->SetLayer(layer);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

void Report(const char* what, bool hitSomething, const RaycastHit& hit) {
    if (!hitSomething) {
        std::printf("%s: nothing\n", what);
        return;
    }
    std::printf("%s: %s at %.2f m, point (%.2f, %.2f, %.2f), normal (%.0f, %.0f, %.0f)\n", what,
                hit.collider->gameObject()->Name().c_str(), hit.distance, hit.point.x, hit.point.y,
                hit.point.z, hit.normal.x, hit.normal.y, hit.normal.z);
}

} // namespace

int main() {
    Application::SetHeadless(true);
    World world;
    Host host(world);
    host.SetFixedDelta(1.0 / 50.0);

    Box("Glass", {0, 1, 3}, {4, 2, 0.1f}, kGlassLayer);
    Box("Near crate", {0, 1, 8}, {1, 1, 1});
    Box("Far crate", {0, 1, 12}, {1, 1, 1});
    host.RunFrame(); // one physics step: the colliders are in the physics world

    const Vector3 turret(0, 1, 0);
    const Vector3 forward(0, 0, 1);
    RaycastHit hit;
    const bool first = Physics::Raycast(turret, forward, hit);
    Report("every layer", first, hit);
    const bool hitGlass = first && hit.collider->gameObject()->Name() == "Glass";

    const LayerMask pastGlass(Physics::DefaultRaycastLayers().value & ~LayerMask::Of(kGlassLayer).value);
    const bool second = Physics::Raycast(turret, forward, hit, 20.0f, pastGlass);
    Report("past the glass", second, hit);
    const bool hitCrate = second && hit.collider->gameObject()->Name() == "Near crate" &&
                          hit.distance > 7.4f && hit.distance < 7.6f;

    const bool third = Physics::Raycast(turret, forward, hit, 5.0f, pastGlass);
    Report("past the glass, 5 m at most", third, hit);

    return hitGlass && hitCrate && !third ? 0 : 1;
}
