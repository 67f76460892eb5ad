#include "framework/Core/Juice/Juice.h"

#include "framework/Core/Helpers/HashMaker.h"
#include "framework/Core/Juice/Hash128Codec.h"
#include "framework/Core/Juice/JuiceCurves.h"
#include "framework/Core/Juice/JuiceManager.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void Juice::Reflect(Engine::TypeBuilder<Juice>& t) {
    t.Field("Hash", &Juice::Hash).Identity([](Hash128& hash) { hash = HashMaker::GenerateHash(); });
    t.Field("TargetTransform", &Juice::TargetTransform);
    t.Field("JuiceCurves", &Juice::JuiceCurves);
    t.Field("Duration", &Juice::Duration);
    t.Field("SpawnFx", &Juice::SpawnFx);
    t.Field("ParentType", &Juice::ParentType);
    t.Field("StartFx", &Juice::StartFx);
    t.Field("EndFx", &Juice::EndFx);
    t.Field("Haptic", &Juice::Haptic);
    t.Field("StartHaptic", &Juice::StartHaptic);
    t.Field("EndHaptic", &Juice::EndHaptic);
}

Juice::Juice() : Hash(HashMaker::GenerateHash()) {}

Juice::Juice(const Juice& other) : Hash(HashMaker::GenerateHash()) {
    CopySettings(other);
}

// During a run, new curves or a new target show from the next frame, but a new Duration waits for
// the next run.
Juice& Juice::operator=(const Juice& other) {
    if (this != &other) CopySettings(other);
    return *this;
}

Juice::~Juice() {
    if (IsRunning) {
        // Forget, unlike Stop, leaves the target's pose untouched.
        if (JuiceManager* manager = JuiceManager::I.Get()) manager->Forget(*this);
    }
}

void Juice::CopySettings(const Juice& other) {
    TargetTransform = other.TargetTransform;
    JuiceCurves = other.JuiceCurves;
    Duration = other.Duration;
    SpawnFx = other.SpawnFx;
    ParentType = other.ParentType;
    StartFx = other.StartFx;
    EndFx = other.EndFx;
    Haptic = other.Haptic;
    StartHaptic = other.StartHaptic;
    EndHaptic = other.EndHaptic;
}

void Juice::Run() {
    JuiceManager::I->Run(*this);
}

void Juice::Stop() {
    JuiceManager::I->Stop(*this);
}

Juice Juice::Copy() const {
    Juice copy(*this);
    copy.Haptic = false;
    copy.StartHaptic = Engine::HapticKind::None;
    copy.EndHaptic = Engine::HapticKind::None;
    return copy;
}

} // namespace Tallowmere::Core
