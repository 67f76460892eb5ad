#pragma once
// The world's animation step (frame step 7): advances every active animator in creation order, with the
// frame's scaled delta or, for animators that ask, its unscaled delta. Created by the first Animator of
// a world (World::GetOrAddModule) and owned by the world. Animators enabled during the step join at the
// next frame.

#include "engine/core/WorldModule.h"

#include <cstddef>
#include <vector>

namespace Tallowmere::Engine {

class Animator;
class World;

class AnimationSystem final : public WorldModule {
public:
    explicit AnimationSystem(World& world);

    void Animate(World& world, float deltaTime, float unscaledDeltaTime) override;

    // Called by animators when they become active and inactive.
    void Register(Animator* animator);
    void Unregister(Animator* animator);
    size_t ActiveAnimatorCount() const;

private:
    void Insert(Animator* animator);

    std::vector<Animator*> m_animators; // creation order; null slots while stepping
    std::vector<Animator*> m_joining;   // enabled during the step
    bool m_stepping = false;
};

} // namespace Tallowmere::Engine
