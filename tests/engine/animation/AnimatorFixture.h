#pragma once
// A headless world with helpers to put an animator on an object and read what it plays.

#include "engine/animation/AnimationClipBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "tests/support/WorldFixture.h"

#include <memory>
#include <string_view>

namespace Tallowmere::Testing {

class AnimatorFixture : public WorldFixture {
protected:
    Engine::Animator* AddAnimator(Engine::GameObject* object,
                                  std::shared_ptr<Engine::AnimatorController> controller) {
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }

    static bool IsPlaying(const Engine::Animator* animator, std::string_view state) {
        return animator->GetCurrentAnimatorStateInfo().IsName(state);
    }

    // A clip that moves localPosition.x of the object at `path` from `from` to `to` over `seconds`.
    static std::shared_ptr<Engine::AnimationClip> MoveX(const char* name, float from, float to, float seconds,
                                                        bool loop = false, const char* path = "") {
        return Engine::AnimationClipBuilder(name)
            .TransformCurve(path, "localPosition.x",
                            Engine::AnimationClipBuilder::Linear({{0, from}, {seconds, to}}))
            .Loop(loop)
            .Build();
    }
};

} // namespace Tallowmere::Testing
