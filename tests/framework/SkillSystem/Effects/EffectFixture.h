#pragma once
// Entities with casters for skill-effect tests: the fixture's entities plus a caster, effects made in code
// as a content file would make them, the effect events counted in order, and log lines kept.

#include "tests/framework/Entity/EntityFixture.h"

#include "framework/Entity/Casting/PlayerCaster.h"
#include "framework/SkillSystem/SkillEffect.h"

#include "framework/FrameworkRegistration.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"

#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Testing {

class EffectFixture : public EntityFixture {
protected:
    class Lines final : public Engine::LogSink {
    public:
        void Write(const Engine::LogEntry& entry) override { lines.push_back(entry.text); }
        bool Has(const std::string& start) const {
            for (const std::string& l : lines)
                if (l.rfind(start, 0) == 0) return true;
            return false;
        }
        std::vector<std::string> lines;
    };

    EffectFixture() {
        // Effects spawn copies of templates, which copies their registered components.
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RegisterPhysicsTypes(types);
        Engine::RegisterRenderTypes(types);
        RegisterFrameworkTypes(types);
        Engine::Log::AddSink(&log);
    }
    ~EffectFixture() override { Engine::Log::RemoveSink(&log); }

    // An entity that casts: the fixture's entity with a caster added before it comes to life.
    EntityNamespace::Entity* SpawnCaster(const char* name, FactionEnum faction, Engine::Vector2 at = {0, 0}) {
        EntityNamespace::Entity* e = Spawn(name, faction, at);
        Engine::GameObject* g = e->gameObject();
        g->SetActive(false);
        caster = g->AddComponent<EntityNamespace::PlayerCaster>();
        g->SetActive(true);
        return e;
    }

    // Records the effect's events as "before", "after", "channel start", "channel end".
    void Watch(EntityNamespace::SkillEffect& effect) {
        auto& ev = effect.SkillEffectEvents;
        ev.OnEffectBeforeCast.Add(
            [this](EntityNamespace::SkillEffect*, const EntityNamespace::SkillEffectEventArgs*) {
                events.push_back("before");
            });
        ev.OnEffectAfterCast.Add(
            [this](EntityNamespace::SkillEffect*, const EntityNamespace::SkillEffectEventArgs*) {
                events.push_back("after");
            });
        ev.OnEffectChannelingStarted.Add(
            [this](EntityNamespace::SkillEffect*, const EntityNamespace::SkillEffectEventArgs*) {
                events.push_back("channel start");
            });
        ev.OnEffectChannelingEnded.Add(
            [this](EntityNamespace::SkillEffect*, const EntityNamespace::SkillEffectEventArgs*) {
                events.push_back("channel end");
            });
    }

    static EntityNamespace::InternalSkillTargetPayload At(Engine::Vector2 p, FactionEnum faction) {
        EntityNamespace::InternalSkillTargetPayload payload(Engine::Vector3(p.x, p.y, 0.0f));
        payload.TargetFaction = faction;
        return payload;
    }

    EntityNamespace::EntityCaster* caster = nullptr;
    std::vector<std::string> events;
    Lines log;
};

} // namespace Tallowmere::Testing
