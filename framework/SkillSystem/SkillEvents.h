#pragma once

#include "engine/core/Event.h"

namespace Tallowmere::EntityNamespace {

class Skill;

// Carried along with skill events; nothing reads it, and the framework passes none.
struct SkillEventArgs {
    int _i = 0;
};

// The events of one skill, raised with the skill as sender: before and at a cast, after it, when a
// channel starts and ends, when the skill is interrupted. The framework raises the first two (Skill::Cast);
// the others are there for skill variants (an entity locks its movement while one of its skills channels).
class SkillEvents {
public:
    using SkillEventHandler = Engine::Event<Skill*, const SkillEventArgs*>;

    SkillEventHandler OnSkillBeforeCast;
    SkillEventHandler OnSkillCast;
    SkillEventHandler OnSkillAfterCast;
    SkillEventHandler OnSkillChannellingStarted;
    SkillEventHandler OnSkillChannellingEnded;
    SkillEventHandler OnSkillSkillInterupted;

    void InvokeSkillBeforeCast(Skill* sender, const SkillEventArgs* args) { OnSkillBeforeCast.Raise(sender, args); }
    void InvokeSkillCast(Skill* sender, const SkillEventArgs* args) { OnSkillCast.Raise(sender, args); }
    void InvokeSkillAfterCast(Skill* sender, const SkillEventArgs* args) { OnSkillAfterCast.Raise(sender, args); }
    void InvokeSkillChannellingStarted(Skill* sender, const SkillEventArgs* args) {
        OnSkillChannellingStarted.Raise(sender, args);
    }
    void InvokeSkillChannellingEnded(Skill* sender, const SkillEventArgs* args) {
        OnSkillChannellingEnded.Raise(sender, args);
    }
    void InvokeSkillSkillInterupted(Skill* sender, const SkillEventArgs* args) {
        OnSkillSkillInterupted.Raise(sender, args);
    }
};

} // namespace Tallowmere::EntityNamespace
