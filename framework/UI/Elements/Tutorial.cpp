#include "framework/UI/Elements/Tutorial.h"

#include "framework/Core/Helpers/AnimatorExtensions.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/TextFormat.h"

namespace Tallowmere::UI {

void Tutorial::Reflect(Engine::TypeBuilder<Tutorial>& t) {
    t.Field("tutorialType", &Tutorial::tutorialType);
    t.Field("animator", &Tutorial::animator);
}

void Tutorial::Initialize() {
    uIElementType = UIElementType::Tutorial;
    UIElement::Initialize();
}

void Tutorial::OnSequence(int index) {
    const std::string name = Engine::Text::Format("OnSequence{0}", index);
    if (animator && Core::AnimatorExtensions::HasParameter(animator.Get(), name)) animator->SetTrigger(name);
}

} // namespace Tallowmere::UI
