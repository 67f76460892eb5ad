#pragma once

#include "framework/ModifierSystem/ModifiableNumber.h"
#include "framework/ModifierSystem/Modifier.h"
#include "framework/ModifierSystem/ModifierContainer.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::ModifierSystem {

// The store of run-time modifiers of one object (an entity, or the game's global upgrade holder): one
// container per (type, tag) pair, created on the first add for that pair and kept for the handler's
// life, even when emptied. Numbers are evaluated against it at the moment of use; evaluation walks
// every container and allocates nothing, so handlers are meant to hold few containers.
class ModifierHandler : public Engine::Component {
public:
    using ModifierAddedHandler = Engine::Event<const std::string&, const std::string&, const Modifier&>;

    // Called with (type, tag, modifier) after a modifier has entered a container.
    ModifierAddedHandler OnModifierAdded;

    // Adds to the container of (type, tag), creating it when there is none. False, with no event, when
    // that container already holds a unique modifier with the same identifier.
    bool AddModifier(const Modifier& modifier, std::string_view type, std::string_view tag);
    // The single-tag form for each tag in order (every call runs); true when at least one accepted it.
    // An empty tag list does nothing and returns false.
    bool AddModifier(const Modifier& modifier, std::string_view type, const std::vector<std::string>& tags);
    // The same for a braced list of tags ({"Coin", "Drop"}), which would otherwise be ambiguous.
    bool AddModifier(const Modifier& modifier, std::string_view type,
                     std::initializer_list<std::string_view> tags);

    // Removes the earliest entry with the identifier from every container; true when any was removed.
    // Raises no event; emptied containers stay.
    bool RemoveModifier(std::string_view identifier);
    bool RemoveModifier(const Modifier& modifier) { return RemoveModifier(modifier.ModifierIdentifier); }
    // Takes out what one AddModifier(modifier, type, tag) put in: the latest entry of the container of
    // (type, tag) that equals `modifier` in every field. Entries of other sources that only share its
    // identifier stay. Raises no event; false when there is no such entry.
    bool RemoveAddedModifier(const Modifier& modifier, std::string_view type, std::string_view tag);

    // Entries in all containers with the tag (any type) / with the type (any tag).
    int CountModifiersWithTag(std::string_view modifierTag) const;
    int CountModifiersWithType(std::string_view modifierType) const;

    // Addition + (BaseValue + BaseAddition) x (Multiplier + 1) over the sums of every modifier in the
    // containers of the number's type whose tag the number lists; rounded halves to even when the
    // number is used as an int. Re-evaluated on every call; allocates nothing.
    float EvaluateModifiable(const ModifiableNumber& number) const;

    // A sequence for the caller to start: adds the modifier under the tags, waits `duration` seconds of
    // scaled time, removes the earliest entry with its identifier from every container, waits a frame.
    // Stopping it early leaves the modifier in place.
    Engine::Sequence AddModifierForDuration(Modifier modifier, std::string type,
                                            std::vector<std::string> tags, float duration);

    const std::vector<std::unique_ptr<ModifierContainer>>& ModifierContainers() const {
        return _modifierContainers;
    }

private:
    static Engine::Sequence TimedModifier(Engine::Ref<ModifierHandler> handler, Modifier modifier,
                                          std::string type, std::vector<std::string> tags, float duration);

    std::vector<std::unique_ptr<ModifierContainer>> _modifierContainers;
};

} // namespace Tallowmere::ModifierSystem
