#pragma once
// A tutorial hint (hold, tap, hold and release, swipe, joystick): an animated hand whose animator steps
// through the hint on the triggers "OnSequence0", "OnSequence1", ... Owned by HyperCasualUI (tutorials).
// Registered as "UITutorial" (the hammer game has a tutorial of its own).

#include "framework/UI/UIElement.h"

#include "engine/animation/Animator.h"

namespace Tallowmere::UI {

class Tutorial : public UIElement {
public:
    TutorialType tutorialType = TutorialType::Hold;
    Engine::Ref<Engine::Animator> animator;

    TutorialType Variant() const { return tutorialType; }

    void Initialize() override;
    // Sets the trigger "OnSequence<index>" when the animator has it; quiet otherwise.
    void OnSequence(int index);

    static void Reflect(Engine::TypeBuilder<Tutorial>& t);
};

} // namespace Tallowmere::UI
