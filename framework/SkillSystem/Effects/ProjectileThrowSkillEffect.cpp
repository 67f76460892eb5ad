#include "framework/SkillSystem/Effects/ProjectileThrowSkillEffect.h"

#include "framework/Core/Effects/PopupContainer.h"
#include "framework/Core/Helpers/DimensionConverter.h"
#include "framework/Entity/Controllers/Default8WayAnimationController.h"
#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Rigidbody2D.h"

#include <stdexcept>
#include <vector>

namespace Tallowmere::EntityNamespace {

using Core::DimensionConverter;

void ProjectileThrowSkillEffect::Reflect(Engine::TypeBuilder<ProjectileThrowSkillEffect>& t) {
    t.Field("_myFavoriteCastingDurationFloatValue",
            &ProjectileThrowSkillEffect::_myFavoriteCastingDurationFloatValue);
    t.Field("_projectileTemplate", &ProjectileThrowSkillEffect::_projectileTemplate);
    t.Field("_directionType", &ProjectileThrowSkillEffect::_directionType);
    t.Field("_statusEffect", &ProjectileThrowSkillEffect::_statusEffect);
    t.Field("_removeStatusOnExit", &ProjectileThrowSkillEffect::_removeStatusOnExit);
    t.Field("_ccTypes", &ProjectileThrowSkillEffect::_ccTypes);
    t.Field("_projectileSpeed", &ProjectileThrowSkillEffect::_projectileSpeed);
    t.Field("_projectileDistance", &ProjectileThrowSkillEffect::_projectileDistance);
    t.Field("_amount", &ProjectileThrowSkillEffect::_amount);
    t.Field("_attackPattern", &ProjectileThrowSkillEffect::_attackPattern);
    t.Field("_sidewaysOffset", &ProjectileThrowSkillEffect::_sidewaysOffset);
    t.Field("_parentIsThis", &ProjectileThrowSkillEffect::_parentIsThis);
    t.Field("_rotateTheProjectile", &ProjectileThrowSkillEffect::_rotateTheProjectile);
    t.Field("_damage", &ProjectileThrowSkillEffect::_damage);
}

float ProjectileThrowSkillEffect::AngleFromRight(Engine::Vector3 direction) {
    return Engine::Vec::SignedAngle(Engine::Vec::Right, direction, DimensionConverter::NormalVector());
}

bool ProjectileThrowSkillEffect::EvaluateEffect(EntityCaster* caster,
                                                const InternalSkillTargetPayload& payload) {
    Entity* self = EffectTargets::CasterEntity(caster);
    if (!self) return false;
    if (_projectileSpeed <= 0.0f) {
        Engine::Log::Warning("The projectile throw " + Name() + " has a speed of " +
                                 Engine::Text::ToText(_projectileSpeed) +
                                 ": its projectiles would never arrive, none is thrown",
                             this);
        return false;
    }
    SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);

    HitProperties prepared(caster, _ccTypes, _damage * self->EntityData.DamageBase, 0.0f, _statusEffect.get(),
                           payload.TargetFaction, {0.0f, 0.0f}, _removeStatusOnExit);
    const Engine::Vector2 d = DirectionService::GetDirection(
        _directionType, self, DimensionConverter::ConvertToFW2D(payload.TargetWorldPos),
        Engine::Vector2(0.0f));
    const float duration = _projectileDistance / _projectileSpeed;
    const Engine::Vector3 source = caster->transform()->Position();
    const Engine::Vector3 normal = DimensionConverter::NormalVector();
    const Engine::Vector3 along{d.x, d.y, 0.0f};
    prepared.Direction = along;

    std::vector<Engine::GameObject*> thrown;
    auto spawn = [&](Engine::Vector3 v) {
        Engine::GameObject* projectile = Yeet(v, source, duration);
        if (!projectile) return;
        MaybeSetParent(projectile->transform(),
                       _parentIsThis ? caster->transform() : Core::PopupContainer::I.Get());
        if (auto* animation = projectile->GetComponent<Default8WayAnimationController>())
            animation->SetMoveVec(d);
        thrown.push_back(projectile);
        if (auto* hitter = projectile->GetComponent<Hitter>())
            HitProperties::DeepCopy(prepared, hitter->Properties);
    };

    switch (_attackPattern) {
    case MultipleAttackPattern::Radial: {
        const float step = _amount > 0 ? 360.0f / static_cast<float>(_amount) : 0.0f;
        Engine::Vector3 v = along;
        const Engine::Quaternion turn = Engine::Quat::AngleAxis(step, normal);
        for (int i = 0; i < _amount; ++i) {
            v = turn * v;
            spawn(v);
        }
        break;
    }
    case MultipleAttackPattern::Parallel: {
        for (int i = 0; i < _amount; ++i)
            spawn(along);
        const Engine::Vector3 p = Engine::Quat::AngleAxis(90.0f, normal) * along;
        // Counted from the first thrown; whole-number halving leaves odd counts half a spacing off centre.
        for (int i = static_cast<int>(thrown.size()) - 1; i >= 0; --i) {
            const float k = static_cast<float>(_amount / 2) - static_cast<float>(i) - 0.5f;
            Engine::Transform* t = thrown[static_cast<size_t>(i)]->transform();
            t->SetPosition(t->Position() + p * (_sidewaysOffset * k));
        }
        break;
    }
    case MultipleAttackPattern::Cone:
    case MultipleAttackPattern::Sequential:
    default:
        throw std::out_of_range("the projectile pattern " + std::to_string(static_cast<int>(_attackPattern)) +
                                " of " + Name() + " is not made (Radial or Parallel)");
    }

    SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
    return true;
}

Engine::GameObject* ProjectileThrowSkillEffect::Yeet(Engine::Vector3 direction,
                                                     Engine::Vector3 sourceWorldPos,
                                                     float projectileDuration) {
    if (!_projectileTemplate) return nullptr;
    Hitter* hitter = Engine::Instantiate(_projectileTemplate, Engine::InstantiateOptions());
    if (!hitter) return nullptr;
    Engine::GameObject* projectile = hitter->gameObject();
    Engine::Object::Destroy(projectile, projectileDuration);
    const float angle = AngleFromRight(direction);
    const Engine::Vector3 normal = DimensionConverter::NormalVector();
    Engine::Transform* t = projectile->transform();
    t->SetPosition(sourceWorldPos);
    t->Rotate(normal, angle, Engine::Space::Self);
    if (auto* body = projectile->GetComponent<Engine::Rigidbody2D>()) {
        const Engine::Vector3 right = t->Right();
        body->SetVelocity(Engine::Vector2(right.x, right.y) * _projectileSpeed);
    }
    // The velocity keeps the direction; unturned, the visual keeps its authored orientation.
    if (!_rotateTheProjectile) t->Rotate(normal, -angle, Engine::Space::Self);
    return projectile;
}

void ProjectileThrowSkillEffect::MaybeSetParent(Engine::Transform* projectileTransform,
                                                Engine::Transform* transform) {
    if (projectileTransform && transform) projectileTransform->SetParent(transform, true);
}

} // namespace Tallowmere::EntityNamespace
