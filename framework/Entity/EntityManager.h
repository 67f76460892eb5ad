#pragma once

#include "framework/Core/Singleton.h"
#include "framework/Entity/FactionEnum.h"

#include "engine/core/MathTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {

class Entity;

// The registry of the entities that are alive, in per-faction lists, so that targeting finds them
// (EntityFindService). One per world, reached through EntityManager::I; an entity joins at its first
// frame and leaves when destroyed.
//
// There are five lists, keyed All, Ally, Enemy, Neutral and None. An entity joins the list of every key
// whose bits all lie in its factions: every entity is in None; an Enemy is in None and Enemy; an entity
// of Ally and Enemy is in None, Ally and Enemy; only an entity of exactly All is in All. Lists keep
// registration order. An entity stays in the lists it joined until it leaves, whatever its factions
// become meanwhile (a faction change shows at the next registration), and it always leaves them when it
// is destroyed, so a list never holds an absent entity.
class EntityManager final : public Core::Singleton<EntityManager> {
public:
    using FactionEnum = EntityNamespace::FactionEnum;

    // The five keys in the order the lists are made.
    static constexpr std::array<FactionEnum, 5> kKeys = {
        FactionEnum::All, FactionEnum::Ally, FactionEnum::Enemy, FactionEnum::Neutral, FactionEnum::None};

    void Awake() override;
    void OnDestroy() override;

    // Adds the entity to the list of every key its factions cover (see above). An entity registered here
    // already is left as it is.
    void CreatedEntity(Entity* entity);
    // Takes the entity out of the lists it joined (the first occurrence in each).
    void RemovedEntity(Entity* entity);

    // The live list under exactly that key (not a copy). Throws std::out_of_range for a combination of
    // bits that is not one of the five keys; the searches of EntityFindService take any combination.
    const std::vector<Entity*>& GetFilteredEntities(FactionEnum filter) const;
    // The planar / world positions of the entities under the key All, in list order.
    std::vector<Engine::Vector2> AllEntityPositions() const;
    std::vector<Engine::Vector3> AllEntityWorldPositions() const;

    // The factions, in ascending order (None, Ally, Neutral, Enemy, All), whose bits all lie in `input`.
    static std::vector<FactionEnum> GetFlags(FactionEnum input);
    // The list index of a key (its position in kKeys), or -1 for a combination that is not a key.
    static int KeyIndex(FactionEnum key);

    // The list of a key index with the entities' transforms alongside (the searches read positions
    // through them without touching the entities).
    std::span<Entity* const> EntitiesAt(int keyIndex) const { return m_lists[keyIndex].entities; }
    std::span<Engine::Transform* const> TransformsAt(int keyIndex) const {
        return m_lists[keyIndex].transforms;
    }

private:
    struct FactionList {
        std::vector<Entity*> entities;
        std::vector<Engine::Transform*> transforms;
    };
    void Forget();

    std::array<FactionList, kKeys.size()> m_lists;
    uint64_t m_nextRegistration = 1;
};

} // namespace Tallowmere::EntityNamespace
