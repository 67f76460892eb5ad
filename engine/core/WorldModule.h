#pragma once
// A system that takes part in the world's frame (physics, animation, rendering, UI). Modules are owned by
// the world and called in the order they were added, at their steps of the frame.

namespace Tallowmere::Engine {

class World;

class WorldModule {
public:
    virtual ~WorldModule() = default;

    // Frame step 2, before the input of the frame is read.
    virtual void ReadInput(World& world) { (void)world; }
    // Inside frame step 4, once per physics step, after the physics-step handlers: simulate, then send
    // the contact and trigger messages.
    virtual void PhysicsStep(World& world, float step) { (void)world, (void)step; }
    // After the physics steps of a frame (also when none ran): interpolated poses are written here.
    virtual void AfterPhysics(World& world) { (void)world; }
    // Frame step 7: animators advance.
    virtual void Animate(World& world, float deltaTime, float unscaledDeltaTime) {
        (void)world, (void)deltaTime, (void)unscaledDeltaTime;
    }
    // Frame step 9: visibility and drawing. `present` is false in headless runs.
    virtual void Present(World& world, bool present) { (void)world, (void)present; }
    // When the world shuts down, before objects are destroyed.
    virtual void Shutdown(World& world) { (void)world; }
};

} // namespace Tallowmere::Engine
