#pragma once

#include "engine/core/Event.h"

namespace Tallowmere::EntityNamespace {

class SkillEffect;

// Carried along with skill effect events; nothing reads it.
struct SkillEffectEventArgs {
    int _i = 0;
};

// The events of one skill effect, raised by the effect with itself as sender. OnEffectAfterCast is what
// SkillEffectCompleteTriggerCondition waits for. Raising the channel events sets and clears the sender's
// IsChanneling first.
class SkillEffectEvents {
public:
    using SkillEffectEventHandler = Engine::Event<SkillEffect*, const SkillEffectEventArgs*>;

    SkillEffectEventHandler OnEffectBeforeCast;
    SkillEffectEventHandler OnEffectCast;
    SkillEffectEventHandler OnEffectAfterCast;
    SkillEffectEventHandler OnEffectChannelingStarted;
    SkillEffectEventHandler OnEffectChannelingEnded;
    SkillEffectEventHandler OnEffectSkillInterrupted;

    void InvokeEffectBeforeCast(SkillEffect* sender, const SkillEffectEventArgs* args) {
        OnEffectBeforeCast.Raise(sender, args);
    }
    void InvokeEffectCast(SkillEffect* sender, const SkillEffectEventArgs* args) { OnEffectCast.Raise(sender, args); }
    void InvokeEffectAfterCast(SkillEffect* sender, const SkillEffectEventArgs* args) {
        OnEffectAfterCast.Raise(sender, args);
    }
    void InvokeEffectChannelingStarted(SkillEffect* sender, const SkillEffectEventArgs* args);
    void InvokeEffectChannelingEnded(SkillEffect* sender, const SkillEffectEventArgs* args);
    void InvokeEffectSkillInterrupted(SkillEffect* sender, const SkillEffectEventArgs* args) {
        OnEffectSkillInterrupted.Raise(sender, args);
    }
};

} // namespace Tallowmere::EntityNamespace
