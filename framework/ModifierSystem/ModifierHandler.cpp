#include "framework/ModifierSystem/ModifierHandler.h"

#include "engine/core/Mathf.h"

#include <algorithm>

namespace Tallowmere::ModifierSystem {

bool ModifierHandler::AddModifier(const Modifier& modifier, std::string_view typeText,
                                  std::string_view tagText) {
    const ModifierName type(typeText);
    const ModifierName tag(tagText);
    bool rejected = false;
    for (const auto& container : _modifierContainers) {
        if (container->ModifierTag != tag || container->ModifierType != type) continue;
        if (container->AddModifier(modifier)) {
            OnModifierAdded.Raise(container->ModifierType, container->ModifierTag, modifier);
            return true;
        }
        rejected = true;
    }
    if (rejected) return false;

    auto container = std::make_unique<ModifierContainer>(type, tag);
    container->AddModifier(modifier);
    const ModifierContainer& added = *_modifierContainers.emplace_back(std::move(container));
    OnModifierAdded.Raise(added.ModifierType, added.ModifierTag, modifier);
    return true;
}

bool ModifierHandler::AddModifier(const Modifier& modifier, std::string_view type,
                                  const std::vector<std::string>& tags) {
    bool added = false;
    for (const std::string& tag : tags) {
        Modifier copy = modifier;
        // A tag listed twice stores a non-unique modifier twice, while a unique one is refused the
        // second time.
        if (AddModifier(copy, type, tag)) added = true;
    }
    return added;
}

bool ModifierHandler::AddModifier(const Modifier& modifier, std::string_view type,
                                  std::initializer_list<std::string_view> tags) {
    bool added = false;
    for (std::string_view tag : tags) {
        Modifier copy = modifier;
        if (AddModifier(copy, type, tag)) added = true;
    }
    return added;
}

bool ModifierHandler::RemoveModifier(std::string_view identifier) {
    bool removed = false;
    for (const auto& container : _modifierContainers) {
        if (container->RemoveModifier(identifier)) removed = true;
    }
    return removed;
}

bool ModifierHandler::RemoveAddedModifier(const Modifier& modifier, std::string_view typeText,
                                          std::string_view tagText) {
    const ModifierName type(typeText);
    const ModifierName tag(tagText);
    for (const auto& container : _modifierContainers) {
        if (container->ModifierTag != tag || container->ModifierType != type) continue;
        std::vector<Modifier>& entries = container->ActiveModifiers;
        auto latest = std::find(entries.rbegin(), entries.rend(), modifier);
        if (latest == entries.rend()) return false;
        entries.erase(std::next(latest).base());
        return true;
    }
    return false;
}

// The counts compare text: a name asked for but never used stays out of the table.
int ModifierHandler::CountModifiersWithTag(std::string_view modifierTag) const {
    size_t count = 0;
    for (const auto& container : _modifierContainers) {
        if (container->ModifierTag == modifierTag) count += container->ActiveModifiers.size();
    }
    return static_cast<int>(count);
}

int ModifierHandler::CountModifiersWithType(std::string_view modifierType) const {
    size_t count = 0;
    for (const auto& container : _modifierContainers) {
        // A modifier added under two tags of this type is counted twice, once in each container.
        if (container->ModifierType == modifierType) count += container->ActiveModifiers.size();
    }
    return static_cast<int>(count);
}

float ModifierHandler::EvaluateModifiable(const ModifiableNumber& number) const {
    // The three sums of the accumulator modifier, added in container and entry order. The identifier
    // of the accumulated record plays no part in the value, so it is not carried along.
    float baseAddition = 0.0f;
    float multiplier = 0.0f;
    float addition = 0.0f;
    // Names are interned: each test below compares pointers, never text.
    const ModifierName type = number.ModifiableType;
    const ModifierName* tagsBegin = number.ModifiableTags.data();
    const ModifierName* tagsEnd = tagsBegin + number.ModifiableTags.size();
    for (const auto& container : _modifierContainers) {
        if (container->ModifierType != type) continue;
        if (std::find(tagsBegin, tagsEnd, container->ModifierTag) == tagsEnd) continue;
        for (const Modifier& mod : container->ActiveModifiers) {
            baseAddition = baseAddition + mod.BaseAddition;
            multiplier = multiplier + mod.Multiplier;
            addition = addition + mod.Addition;
        }
    }
    float value = addition + (number.BaseValue + baseAddition) * (multiplier + 1.0f);
    return number.UseAsInt ? Engine::Mathf::Round(value) : value;
}

Engine::Sequence ModifierHandler::AddModifierForDuration(Modifier modifier, std::string type,
                                                         std::vector<std::string> tags, float duration) {
    return TimedModifier(Engine::Ref<ModifierHandler>(this), std::move(modifier), std::move(type),
                         std::move(tags), duration);
}

// The sequence may be started later and by another component than this handler: it holds the handler by
// reference, so it never reaches one that was destroyed before or during the wait.
Engine::Sequence ModifierHandler::TimedModifier(Engine::Ref<ModifierHandler> handler, Modifier modifier,
                                                std::string type, std::vector<std::string> tags,
                                                float duration) {
    if (!handler) co_return;
    handler->AddModifier(modifier, type, tags);
    co_await Engine::WaitSeconds{duration};
    if (!handler) co_return;
    // When two timed adds of one non-unique identifier overlap, the first to expire takes the
    // earliest entry, whichever add it came from.
    handler->RemoveModifier(modifier.ModifierIdentifier);
    co_await Engine::WaitFrame{};
}

} // namespace Tallowmere::ModifierSystem
