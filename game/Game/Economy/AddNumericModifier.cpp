#include "game/Game/Economy/AddNumericModifier.h"

#include "game/Game/Economy/UpgradeManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/TextFormat.h"

#include <algorithm>
#include <stdexcept>

namespace Tallowmere::Game {

void AddNumericModifier::Reflect(Engine::TypeBuilder<AddNumericModifier>& t) {
    t.Field("ModifierToAdd", &AddNumericModifier::ModifierToAdd);
    t.Field("ModifierType", &AddNumericModifier::ModifierType);
    t.Field("ModifierTags", &AddNumericModifier::ModifierTags);
}

void AddNumericModifier::ActivateModifier() {
    ModifierSystem::ModifierHandler* handler = UpgradeManager::I->ModifierHandler.Get();
    Activation activation{handler, ModifierToAdd, ModifierType, {}};
    // Tag by tag, as the several-tags form adds, to know which containers took it.
    for (const std::string& tag : ModifierTags)
        if (handler->AddModifier(ModifierToAdd, ModifierType, tag)) activation.tags.push_back(tag);
    m_activations.push_back(std::move(activation));
}

void AddNumericModifier::DeactivateModifier() {
    ModifierSystem::ModifierHandler* handler = UpgradeManager::I->ModifierHandler.Get();
    // Activations into a handler that is gone (an earlier scene's) have nothing left to take out.
    std::erase_if(m_activations, [](const Activation& a) { return !a.handler; });
    auto latest = std::find_if(m_activations.rbegin(), m_activations.rend(),
                               [handler](const Activation& a) { return a.handler.Get() == handler; });
    if (latest == m_activations.rend()) return;
    for (const std::string& tag : latest->tags)
        handler->RemoveAddedModifier(latest->modifier, latest->type, tag);
    m_activations.erase(std::next(latest).base());
}

namespace {

float ParseCell(std::span<const std::string> data, size_t index) {
    float value = 0.0f;
    if (!Engine::Text::TryParse(data[index], value))
        throw std::invalid_argument(
            Engine::Text::Format("Cell {0} of the row, \"{1}\", is not a number.", index, data[index]));
    return value;
}

std::vector<std::string> SplitTags(const std::string& cell) {
    std::vector<std::string> tags;
    size_t start = 0;
    while (true) {
        const size_t dash = cell.find('-', start);
        tags.push_back(cell.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return tags;
}

} // namespace

void AddNumericModifier::ApplyData(std::span<const std::string> data) {
    constexpr size_t kCells = 7;
    if (data.size() < kCells)
        throw std::out_of_range(
            Engine::Text::Format("A modifier row needs {0} cells; this one has {1}.", kCells, data.size()));
    ModifierSystem::Modifier modifier;
    modifier.IsUnique = data[0] == "True";
    modifier.ModifierIdentifier = data[1];
    modifier.BaseAddition = ParseCell(data, 2);
    modifier.Multiplier = ParseCell(data, 3);
    modifier.Addition = ParseCell(data, 4);

    ModifierToAdd = std::move(modifier);
    ModifierType = data[5];
    ModifierTags = SplitTags(data[6]);
}

} // namespace Tallowmere::Game
