/*
 * Keeps the active animators of a world sorted by creation order and evaluates them once per
 * frame. While the loop runs, the list is neither grown nor shrunk: animators that leave have
 * their slot set to null and those that join wait in a second list. When the loop ends, the null
 * slots are removed and the waiting animators are sorted in.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"

#include <algorithm>

namespace Tallowmere::Engine {

AnimationSystem::AnimationSystem(World& world) {
    (void)world;
}

void AnimationSystem::Insert(Animator* animator) {
    auto it = std::upper_bound(
        m_animators.begin(), m_animators.end(), animator,
        [](const Animator* a, const Animator* b) { return a->CreationOrder() < b->CreationOrder(); });
    m_animators.insert(it, animator);
}

void AnimationSystem::Register(Animator* animator) {
    if (!animator) return;
    // Both lists are searched, so registering twice never evaluates an animator twice in a frame.
    if (std::find(m_animators.begin(), m_animators.end(), animator) != m_animators.end()) return;
    if (std::find(m_joining.begin(), m_joining.end(), animator) != m_joining.end()) return;
    if (m_stepping) {
        m_joining.push_back(animator);
    } else {
        Insert(animator);
    }
}

void AnimationSystem::Unregister(Animator* animator) {
    auto joining = std::find(m_joining.begin(), m_joining.end(), animator);
    if (joining != m_joining.end()) m_joining.erase(joining);
    auto it = std::find(m_animators.begin(), m_animators.end(), animator);
    if (it == m_animators.end()) return;
    // Erasing during the loop would shift the later animators down by one, and the next index
    // would skip one.
    if (m_stepping) {
        *it = nullptr;
    } else {
        m_animators.erase(it);
    }
}

size_t AnimationSystem::ActiveAnimatorCount() const {
    return static_cast<size_t>(
               std::count_if(m_animators.begin(), m_animators.end(), [](Animator* a) { return a; })) +
           m_joining.size();
}

void AnimationSystem::Animate(World& world, float deltaTime, float unscaledDeltaTime) {
    (void)world;
    m_stepping = true;
    for (size_t i = 0; i < m_animators.size(); ++i) {
        Animator* animator = m_animators[i];
        if (!animator || animator->IsDestroyRequested()) continue;
        const float delta =
            animator->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime;
        animator->SafeCall("animation", [animator, delta] { animator->Evaluate(delta); });
    }
    m_stepping = false;
    // Null slots must go before Insert runs, because its comparison reads the creation order
    // through each pointer.
    m_animators.erase(std::remove(m_animators.begin(), m_animators.end(), nullptr), m_animators.end());
    for (Animator* animator : m_joining)
        Insert(animator);
    m_joining.clear();
}

} // namespace Tallowmere::Engine
