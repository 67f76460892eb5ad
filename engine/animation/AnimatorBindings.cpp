/*
 * Turns clip curves, which name their targets by path, type and property text, into indices into
 * one list of bound properties, then carries values through poses to the scene. Bind parses each
 * curve, finds its target and fills the tables that Sample, Blend and Write index by position, so
 * it has to run before them, and again once IsCurrent returns false. A pose pairs its values with
 * a mask of channel bits, and a value counts only where its bit is set. A pose passed in must be
 * as long as the property list, which Resize ensures.
 */
#include "engine/animation/AnimatorBindings.h"

#include "engine/animation/AnimatedPropertyRegistry.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <string_view>

namespace Tallowmere::Engine {

namespace {

// What a curve's type and property text resolve to before a scene object is looked at. A null
// generic means the target is a Transform or its object's active flag; otherwise Bind has to find
// a component as well.
struct ParsedProperty {
    AnimatorBindings::Kind kind = AnimatorBindings::Kind::Float;
    int channel = 0;
    const AnimatedProperty* generic = nullptr;
    // Set when the property was found on a registered base of the clip's type: the component to drive
    // is the first one of the clip's type (its own finder would take any component of the base).
    const TypeInfo* owner = nullptr;
    bool valid = false;
};

// The property registered for the type or, through the content's type registry, for one of its bases
// (a clip naming VerticalLayoutGroup drives the spacing its base registered).
const AnimatedProperty* FindAnimated(std::string_view type, std::string_view property,
                                     const TypeInfo*& owner) {
    // Parse passes the same variable to two lookups, so an owner left by the first must not leak
    // into the second.
    owner = nullptr;
    if (const AnimatedProperty* p = AnimatedPropertyRegistry::Find(type, property)) return p;
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    if (!info || !info->IsComponent()) return nullptr;
    // Walks from the nearest base outwards, so the most derived registration of a property name
    // wins.
    for (const TypeInfo* base = info->Base(); base; base = base->Base()) {
        if (const AnimatedProperty* p = AnimatedPropertyRegistry::Find(base->Name(), property)) {
            owner = info;
            return p;
        }
    }
    return nullptr;
}

// Without an owner the registration is for the clip's exact type, and its own finder is used. A
// null result is not an error: Bind counts the curve as unbound.
Component* FindComponent(GameObject& object, const ParsedProperty& parsed) {
    if (!parsed.owner) return parsed.generic->find(object);
    for (const auto& c : object.Components())
        if (parsed.owner->FromObject(c.get())) return c.get();
    return nullptr;
}

// The result is both the index into a Vector4 and the bit number in a pose's channel mask. The
// match is case-sensitive, and -1 makes Parse reject the curve.
int AxisChannel(std::string_view axis) {
    if (axis == "x") return 0;
    if (axis == "y") return 1;
    if (axis == "z") return 2;
    return -1;
}

int ColorChannel(std::string_view channel) {
    if (channel == "r") return 0;
    if (channel == "g") return 1;
    if (channel == "b") return 2;
    if (channel == "a") return 3;
    return -1;
}

// Early returns hand back a result whose valid flag is still false, which Bind turns into a
// warning. Transform and GameObject are settled before the registry is asked, so properties
// registered under those two type names are not reached from here.
ParsedProperty Parse(std::string_view type, std::string_view property) {
    using Kind = AnimatorBindings::Kind;
    ParsedProperty out;
    if (type == "Transform") {
        // Splits at the last dot: "localPosition.y" gives the base "localPosition" and channel 1.
        // A transform property without an axis is rejected.
        size_t dot = property.rfind('.');
        if (dot == std::string_view::npos) return out;
        std::string_view base = property.substr(0, dot);
        int channel = AxisChannel(property.substr(dot + 1));
        if (channel < 0) return out;
        if (base == "localPosition") {
            out.kind = Kind::LocalPosition;
        } else if (base == "localRotation" || base == "localEulerAngles") {
            // Both spellings are read as Euler angles and share one kind, so curves using either
            // drive the same bound property.
            out.kind = Kind::LocalRotation;
        } else if (base == "localScale") {
            out.kind = Kind::LocalScale;
        } else {
            return out;
        }
        out.channel = channel;
        out.valid = true;
        return out;
    }
    if (type == "GameObject") {
        if (property == "active" || property == "isActive") {
            out.kind = Kind::Active;
            out.valid = true;
        }
        return out;
    }
    const TypeInfo* owner = nullptr;
    // The whole text is tried first, so a float registered under a name with a dot in it is found
    // before the dot is taken for a channel separator. A color found here falls through, because a
    // curve drives one channel and none has been named.
    if (const AnimatedProperty* p = FindAnimated(type, property, owner)) {
        if (p->kind == AnimatedPropertyKind::Float) {
            out.kind = Kind::Float;
            out.generic = p;
            out.owner = owner;
            out.valid = true;
            return out;
        }
    }
    size_t dot = property.rfind('.');
    if (dot == std::string_view::npos) return out;
    int channel = ColorChannel(property.substr(dot + 1));
    if (channel < 0) return out;
    // For "color.a" the channel is 3 and this asks for "color". A float found under the shortened
    // name is refused, since it has no channels to pick from.
    const AnimatedProperty* p = FindAnimated(type, property.substr(0, dot), owner);
    if (!p || p->kind != AnimatedPropertyKind::Color) return out;
    out.owner = owner;
    out.kind = Kind::Color;
    out.channel = channel;
    out.generic = p;
    out.valid = true;
    return out;
}

Vector3 Xyz(const Vector4& v) {
    return Vector3(v.x, v.y, v.z);
}

} // namespace

// The four working poses keep their size. With the lists empty, Sample only clears channel bits,
// and Blend and Write have nothing to loop over.
void AnimatorBindings::Clear() {
    m_properties.clear();
    m_clips.clear();
    m_stateClip.clear();
    m_clipVersions.clear();
    m_controller = nullptr;
    m_unboundCurves = 0;
    m_bound = false;
}

// Curves for x and y of one position share an entry, and so do curves of different clips that
// drive the same property. This gives a property the same index in all poses, which lets Blend
// pair them entry by entry.
int AnimatorBindings::FindOrAdd(Kind kind, Transform* transform, Component* component,
                                const AnimatedProperty* generic) {
    for (size_t i = 0; i < m_properties.size(); ++i) {
        const Property& p = m_properties[i];
        if (p.kind == kind && p.transform.Get() == transform && p.component.Get() == component &&
            p.generic == generic)
            return static_cast<int>(i);
    }
    Property p;
    p.kind = kind;
    p.transform = transform;
    p.component = component;
    p.generic = generic;
    // Kind and targets must be set before this, because ReadCurrent switches on the kind and reads
    // through them.
    p.rest = ReadCurrent(p);
    m_properties.push_back(std::move(p));
    return static_cast<int>(m_properties.size()) - 1;
}

// Rotation is read as Euler angles, the form in which curves and rest values are kept. A target
// that no longer exists yields zeros.
Vector4 AnimatorBindings::ReadCurrent(const Property& p) const {
    switch (p.kind) {
    case Kind::LocalPosition:
        if (Transform* t = p.transform.Get()) return Vector4(t->LocalPosition(), 0.0f);
        break;
    case Kind::LocalRotation:
        if (Transform* t = p.transform.Get()) return Vector4(t->LocalEulerAngles(), 0.0f);
        break;
    case Kind::LocalScale:
        if (Transform* t = p.transform.Get()) return Vector4(t->LocalScale(), 0.0f);
        break;
    case Kind::Active:
        if (Transform* t = p.transform.Get()) return Vector4(t->gameObject()->IsActiveSelf() ? 1.0f : 0.0f);
        break;
    case Kind::Float:
        if (Component* c = p.component.Get(); c && p.generic->kind == AnimatedPropertyKind::Float)
            return Vector4(p.generic->getFloat(*c));
        break;
    case Kind::Color:
        if (Component* c = p.component.Get(); c && p.generic->kind == AnimatedPropertyKind::Color)
            return p.generic->getColor(*c).ToVector4();
        break;
    }
    return Vector4(0.0f);
}

void AnimatorBindings::Bind(Transform& root, const AnimatorController& controller, bool keepRestValues,
                            const Object* context) {
    std::vector<Property> previous;
    // Has to come before Clear, which would empty the list and lose the old rest values.
    if (keepRestValues) previous = std::move(m_properties);
    Clear();

    const std::vector<AnimatorState>& states = controller.States();
    m_stateClip.assign(states.size(), -1);
    for (size_t s = 0; s < states.size(); ++s) {
        const AnimationClip* clip = states[s].clip.get();
        if (!clip) continue;
        // States that play the same clip share one binding, so its curves are resolved, warned
        // about and counted once however many states use it.
        auto known = std::find_if(m_clips.begin(), m_clips.end(),
                                  [&](const ClipBinding& b) { return b.clip.Get() == clip; });
        if (known != m_clips.end()) {
            m_stateClip[s] = static_cast<int>(known - m_clips.begin());
            continue;
        }
        ClipBinding binding;
        // The cast only gives the reference the type it holds; the bindings just read curves, name
        // and version from the clip.
        binding.clip = const_cast<AnimationClip*>(clip);
        // Targets start with property -1, so a skipped curve stays unbound while targets and
        // curves keep matching by index.
        binding.targets.resize(clip->Curves().size());
        for (size_t i = 0; i < clip->Curves().size(); ++i) {
            const AnimationCurveBinding& curve = clip->Curves()[i];
            ParsedProperty parsed = Parse(curve.type, curve.property);
            if (!parsed.valid) {
                Log::Warning("Animator: clip '" + clip->Name() + "' animates " + curve.type + "." +
                                 curve.property + ", which cannot be animated",
                             context);
                ++m_unboundCurves;
                continue;
            }
            // Missing paths and components are quiet: a clip may drive optional parts of a rig.
            Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
            Component* component = nullptr;
            if (target && parsed.generic) component = FindComponent(*target->gameObject(), parsed);
            if (!target || (parsed.generic && !component)) {
                ++m_unboundCurves;
                continue;
            }
            // A registered property is identified by its component, so its transform stays null;
            // the other kinds are identified by the transform alone.
            binding.targets[i].property =
                FindOrAdd(parsed.kind, parsed.generic ? nullptr : target, component, parsed.generic);
            binding.targets[i].channel = parsed.channel;
        }
        // Read before the push, so the size is the index the new entry will get. The version is
        // pushed alongside to keep m_clipVersions parallel to m_clips.
        m_stateClip[s] = static_cast<int>(m_clips.size());
        m_clipVersions.push_back(clip->Version());
        m_clips.push_back(std::move(binding));
    }

    // FindOrAdd has just read the scene, which may still show an animated pose. If a value rested
    // at 1 and is now animated to 5, the new entry holds 5 until this puts back 1. Properties
    // bound for the first time keep what was read.
    for (Property& p : m_properties) {
        for (const Property& old : previous) {
            if (old.kind == p.kind && old.transform.Get() == p.transform.Get() &&
                old.component.Get() == p.component.Get() && old.generic == p.generic) {
                p.rest = old.rest;
                break;
            }
        }
    }
    // Must follow the last FindOrAdd, because the length comes from the property list. Resizing
    // also zeroes the poses, so a frozen pose does not survive a rebind.
    Resize(source);
    Resize(destination);
    Resize(blended);
    Resize(frozen);
    m_controller = &controller;
    m_controllerVersion = controller.Version();
    m_bound = true;
}

// The stored controller pointer is only compared, never followed; the version is read from the
// argument. A clip that has gone away counts as a change too.
bool AnimatorBindings::IsCurrent(const AnimatorController& controller) const {
    if (!m_bound || m_controller != &controller || m_controllerVersion != controller.Version()) return false;
    for (size_t i = 0; i < m_clips.size(); ++i) {
        const AnimationClip* clip = m_clips[i].clip.Get();
        if (!clip || clip->Version() != m_clipVersions[i]) return false;
    }
    return true;
}

void AnimatorBindings::Resize(Pose& pose) const {
    pose.values.assign(m_properties.size(), Vector4(0.0f));
    pose.channels.assign(m_properties.size(), 0);
}

void AnimatorBindings::Sample(int state, float clipTime, Pose& out) const {
    // Only the bits are reset. Values from an earlier sample stay in place and must not be read
    // without checking their bit.
    std::fill(out.channels.begin(), out.channels.end(), uint8_t{0});
    if (state < 0 || static_cast<size_t>(state) >= m_stateClip.size()) return;
    int index = m_stateClip[static_cast<size_t>(state)];
    if (index < 0) return;
    const ClipBinding& binding = m_clips[static_cast<size_t>(index)];
    if (!binding.clip) return;
    const std::vector<AnimationCurveBinding>& curves = binding.clip->Curves();
    // Guards against a clip whose curve count has changed since it was bound.
    size_t count = std::min(curves.size(), binding.targets.size());
    for (size_t i = 0; i < count; ++i) {
        const CurveTarget& target = binding.targets[i];
        if (target.property < 0) continue;
        auto p = static_cast<size_t>(target.property);
        // If two curves of a clip drive the same channel, the later one wins.
        out.values[p][target.channel] = curves[i].curve.Evaluate(clipTime);
        out.channels[p] = static_cast<uint8_t>(out.channels[p] | (1u << target.channel));
    }
}

void AnimatorBindings::Blend(const Pose& a, const Pose& b, float weight, Pose& out) const {
    for (size_t p = 0; p < m_properties.size(); ++p) {
        // Both masks and, below, both values are copied before the entry is written, which is what
        // allows `out` to be one of the inputs.
        const uint8_t ma = a.channels[p];
        const uint8_t mb = b.channels[p];
        const uint8_t mask = static_cast<uint8_t>(ma | mb);
        if (!mask) {
            out.channels[p] = 0;
            continue;
        }
        const Vector4& rest = m_properties[p].rest;
        Vector4 va, vb;
        for (int c = 0; c < 4; ++c) {
            // With x at 2 in `a`, not animated in `b`, a rest value of 0 and a weight of 0.25, x
            // blends to 2 + (0 - 2) * 0.25 = 1.5. A channel neither side animates gets its rest
            // value, but its bit stays clear.
            va[c] = (ma >> c) & 1u ? a.values[p][c] : rest[c];
            vb[c] = (mb >> c) & 1u ? b.values[p][c] : rest[c];
        }
        if (m_properties[p].kind == Kind::LocalRotation) {
            Quaternion q = Quat::Slerp(Quat::Euler(Xyz(va)), Quat::Euler(Xyz(vb)), weight);
            out.values[p] = Vector4(Quat::ToEuler(q), 0.0f);
            out.channels[p] = 0x7; // the blended Euler triple only means something whole
        } else {
            out.values[p] = va + (vb - va) * weight;
            out.channels[p] = mask;
        }
    }
}

void AnimatorBindings::Write(const Pose& pose) const {
    for (size_t i = 0; i < m_properties.size(); ++i) {
        const uint8_t mask = pose.channels[i];
        if (!mask) continue;
        const Property& p = m_properties[i];
        const Vector4& v = pose.values[i];
        switch (p.kind) {
        case Kind::LocalPosition:
        case Kind::LocalScale: {
            Transform* t = p.transform.Get();
            if (!t) break;
            const bool position = p.kind == Kind::LocalPosition;
            Vector3 current = position ? t->LocalPosition() : t->LocalScale();
            Vector3 next = current;
            for (int c = 0; c < 3; ++c) {
                if ((mask >> c) & 1u) next[c] = v[c];
            }
            // Setters are called only on a real change, so a held pose does not touch the
            // transform again.
            if (next == current) break;
            if (position) {
                t->SetLocalPosition(next);
            } else {
                t->SetLocalScale(next);
            }
            break;
        }
        case Kind::LocalRotation: {
            Transform* t = p.transform.Get();
            if (!t) break;
            Vector3 euler;
            // Axes without a bit come from the rest value, not the current rotation: one rotation
            // has several Euler triples, and mixing in an axis from another triple would turn the
            // object wrongly.
            for (int c = 0; c < 3; ++c)
                euler[c] = (mask >> c) & 1u ? v[c] : p.rest[c];
            Quaternion q = Quat::Euler(euler);
            if (q != t->LocalRotation()) t->SetLocalRotation(q);
            break;
        }
        case Kind::Active: {
            Transform* t = p.transform.Get();
            if (!t) break;
            // The flag is blended like a number, so it flips past the midpoint; exactly 0.5 counts
            // as inactive.
            const bool active = v.x > 0.5f;
            if (t->gameObject()->IsActiveSelf() != active) t->gameObject()->SetActive(active);
            break;
        }
        case Kind::Float: {
            Component* c = p.component.Get();
            if (c && p.generic->kind == AnimatedPropertyKind::Float) p.generic->setFloat(*c, v.x);
            break;
        }
        case Kind::Color: {
            Component* c = p.component.Get();
            if (!c || p.generic->kind != AnimatedPropertyKind::Color) break;
            // The getter is needed only when some channel is not animated, so that channel keeps
            // its present value.
            Vector4 color = mask == 0xF ? v : p.generic->getColor(*c).ToVector4();
            for (int ch = 0; ch < 4; ++ch) {
                if ((mask >> ch) & 1u) color[ch] = v[ch];
            }
            p.generic->setColor(*c, Color::FromVector4(color));
            break;
        }
        }
    }
}

} // namespace Tallowmere::Engine
