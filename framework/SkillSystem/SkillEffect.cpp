#include "framework/SkillSystem/SkillEffect.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Tallowmere::EntityNamespace {

void SkillEffect::Reflect(Engine::TypeBuilder<SkillEffect>& t) {
    t.Abstract();
    t.OnLoaded(&SkillEffect::CheckAuthoredValues);
}

namespace {

// Every effect that exists, so that a level start can clear their flags. Never destroyed: effects held
// by other statics (a content library) may end after it would have.
std::vector<SkillEffect*>& LiveEffects() {
    static auto* live = new std::vector<SkillEffect*>();
    return *live;
}

} // namespace

SkillEffect::SkillEffect() {
    static const bool listening = [] {
        Core::LevelBehaviour::LevelInitializing.Add([] { ResetAllRunTimeFlags(); });
        return true;
    }();
    (void)listening;
    LiveEffects().push_back(this);
}

SkillEffect::~SkillEffect() {
    std::erase(LiveEffects(), this);
}

void SkillEffect::Initialize(Skill*, EntityCaster*) {}

void SkillEffect::ResetRunTimeFlags() {
    IsChanneling = false;
    IsCasted = false;
}

void SkillEffect::ResetAllRunTimeFlags() {
    for (SkillEffect* effect : LiveEffects())
        effect->ResetRunTimeFlags();
}

void SkillEffect::CheckAuthoredValues() {
    const std::string problem = AuthoredValuesProblem();
    if (!problem.empty()) throw std::invalid_argument(problem);
}

void SkillEffectEvents::InvokeEffectChannelingStarted(SkillEffect* sender, const SkillEffectEventArgs* args) {
    if (sender) sender->IsChanneling = true;
    OnEffectChannelingStarted.Raise(sender, args);
}

void SkillEffectEvents::InvokeEffectChannelingEnded(SkillEffect* sender, const SkillEffectEventArgs* args) {
    if (sender) sender->IsChanneling = false;
    OnEffectChannelingEnded.Raise(sender, args);
}

} // namespace Tallowmere::EntityNamespace
