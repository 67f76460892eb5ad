#pragma once
// What the hammer content tests author that the engine does not describe for content yet: the engine
// components a hand rig is made of (bodies, box colliders, animators, trails), and an animator controller
// with its clips as data assets, handed to the rig's animator by AnimatorControllerSource.
//
//   {"assets": [
//     {"$type": "AnimationClipAsset", "$id": "windUp", "curves": [
//         {"path": "Arm", "property": "localRotation", "keys": [{"time": 0, "value": [0, 0, 0]}, ...]}]},
//     {"$type": "AnimatorControllerAsset", "$id": "rig", "triggers": ["IsTargeting"],
//      "states": [{"name": "Idle"}, {"name": "WindUp", "clip": {"$ref": "windUp"}}],
//      "transitions": [{"from": "Idle", "to": "WindUp", "trigger": "IsTargeting", "duration": 0.1},
//                      {"to": "Catch", "trigger": "IsCaught"}]}]}      (no "from": from any state)

#include "engine/animation/AnimationClipBuilder.h"
#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/TrailRenderer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tallowmere::Testing {

struct AnimationKey {
    float time = 0.0f;
    Engine::Vector3 value{0.0f};
};

// All three channels of a transform property of the object at `path`, linear between the keys.
struct AnimationTransformCurve {
    std::string path;
    // localPosition, localRotation (Euler degrees) or localScale.
    std::string property = "localRotation";
    std::vector<AnimationKey> keys;
};

class AnimationClipAsset final : public Engine::DataAsset {
public:
    float length = -1.0f;
    bool loop = false;
    std::vector<AnimationTransformCurve> curves;

    std::shared_ptr<Engine::AnimationClip> Clip() {
        if (!m_clip) {
            Engine::AnimationClipBuilder builder(Name().empty() ? "Clip" : Name());
            if (length >= 0.0f) builder.Length(length);
            builder.Loop(loop);
            for (const AnimationTransformCurve& curve : curves) {
                std::vector<std::pair<float, Engine::Vector3>> keys;
                for (const AnimationKey& key : curve.keys)
                    keys.emplace_back(key.time, key.value);
                builder.TransformKeys(curve.path, curve.property, keys);
            }
            m_clip = builder.Build();
        }
        return m_clip;
    }

private:
    std::shared_ptr<Engine::AnimationClip> m_clip;
};

struct AnimatorStateEntry {
    std::string name;
    Engine::Ref<AnimationClipAsset> clip;
};

struct AnimatorTransitionEntry {
    // Empty: from any state (which never restarts the state it leads to).
    std::string from;
    std::string to;
    // Empty: none (then an exit time is needed).
    std::string trigger;
    // Normalised; negative for none.
    float exitTime = -1.0f;
    float duration = 0.0f;
};

class AnimatorControllerAsset final : public Engine::DataAsset {
public:
    std::vector<std::string> triggers;
    // The first state is the default one.
    std::vector<AnimatorStateEntry> states;
    std::vector<AnimatorTransitionEntry> transitions;

    // Built once and shared by every animator that uses the asset.
    std::shared_ptr<Engine::AnimatorController> Controller() {
        if (m_controller) return m_controller;
        Engine::AnimatorControllerBuilder builder(Name().empty() ? "Controller" : Name());
        for (const std::string& trigger : triggers)
            builder.Trigger(trigger);
        for (const AnimatorStateEntry& state : states)
            builder.State(state.name, state.clip ? state.clip->Clip() : nullptr);
        for (const AnimatorTransitionEntry& t : transitions) {
            if (t.from.empty()) {
                builder.AnyState(t.to).CanTransitionToSelf(false);
            } else {
                builder.Transition(t.from, t.to);
            }
            if (!t.trigger.empty()) builder.If(t.trigger);
            if (t.exitTime >= 0.0f) builder.ExitTime(t.exitTime);
            builder.Duration(t.duration);
        }
        m_controller = builder.Build();
        return m_controller;
    }

private:
    std::shared_ptr<Engine::AnimatorController> m_controller;
};

// Gives the animator on its object the authored controller when it comes to life.
class AnimatorControllerSource final : public Engine::Component {
public:
    Engine::Ref<AnimatorControllerAsset> controller;

    void Awake() override {
        auto* animator = GetComponent<Engine::Animator>();
        if (!animator || !controller) {
            Engine::Log::Warning("AnimatorControllerSource needs an animator and a controller", this);
            return;
        }
        animator->SetController(controller->Controller());
    }
};

// The engine components above and the test assets, after the game's types. Idempotent.
inline void RegisterRigContentTypes(Engine::TypeRegistry& types) {
    using namespace Engine;
    // The engine's own descriptions come first; the stand-ins below only fill what is still missing.
    RegisterPhysicsTypes(types);
    RegisterAnimationTypes(types);
    RegisterRenderTypes(types);
    if (!types.Find<Rigidbody>())
        types.Register<Rigidbody, Component>("Rigidbody", [](TypeBuilder<Rigidbody>& t) {
            t.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
            t.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic);
            t.Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity);
        });
    if (!types.Find<Collider>())
        types.Register<Collider, Component>("Collider", [](TypeBuilder<Collider>& t) {
            t.Abstract();
            t.Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
            t.Property("center", &Collider::Center, &Collider::SetCenter);
        });
    if (!types.Find<BoxCollider>())
        types.Register<BoxCollider, Collider>("BoxCollider", [](TypeBuilder<BoxCollider>& t) {
            t.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
        });
    if (!types.Find<Animator>()) types.Register<Animator, Component>("Animator");
    if (!types.Find<TrailRenderer>())
        types.Register<TrailRenderer, Component>("TrailRenderer", [](TypeBuilder<TrailRenderer>& t) {
            t.Field("emitting", &TrailRenderer::emitting);
            t.Field("time", &TrailRenderer::time);
        });

    types.Register<AnimationKey>("AnimationKey", [](TypeBuilder<AnimationKey>& t) {
        t.Field("time", &AnimationKey::time);
        t.Field("value", &AnimationKey::value);
    });
    types.Register<AnimationTransformCurve>("AnimationTransformCurve",
                                            [](TypeBuilder<AnimationTransformCurve>& t) {
                                                t.Field("path", &AnimationTransformCurve::path);
                                                t.Field("property", &AnimationTransformCurve::property);
                                                t.Field("keys", &AnimationTransformCurve::keys);
                                            });
    types.Register<AnimationClipAsset, DataAsset>("AnimationClipAsset",
                                                  [](TypeBuilder<AnimationClipAsset>& t) {
                                                      t.Field("length", &AnimationClipAsset::length);
                                                      t.Field("loop", &AnimationClipAsset::loop);
                                                      t.Field("curves", &AnimationClipAsset::curves);
                                                  });
    types.Register<AnimatorStateEntry>("AnimatorStateEntry", [](TypeBuilder<AnimatorStateEntry>& t) {
        t.Field("name", &AnimatorStateEntry::name);
        t.Field("clip", &AnimatorStateEntry::clip);
    });
    types.Register<AnimatorTransitionEntry>("AnimatorTransitionEntry",
                                            [](TypeBuilder<AnimatorTransitionEntry>& t) {
                                                t.Field("from", &AnimatorTransitionEntry::from);
                                                t.Field("to", &AnimatorTransitionEntry::to);
                                                t.Field("trigger", &AnimatorTransitionEntry::trigger);
                                                t.Field("exitTime", &AnimatorTransitionEntry::exitTime);
                                                t.Field("duration", &AnimatorTransitionEntry::duration);
                                            });
    types.Register<AnimatorControllerAsset, DataAsset>(
        "AnimatorControllerAsset", [](TypeBuilder<AnimatorControllerAsset>& t) {
            t.Field("triggers", &AnimatorControllerAsset::triggers);
            t.Field("states", &AnimatorControllerAsset::states);
            t.Field("transitions", &AnimatorControllerAsset::transitions);
        });
    types.Register<AnimatorControllerSource, Component>(
        "AnimatorControllerSource", [](TypeBuilder<AnimatorControllerSource>& t) {
            t.Field("controller", &AnimatorControllerSource::controller);
        });
}

} // namespace Tallowmere::Testing
