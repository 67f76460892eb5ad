#pragma once
// The JSON form of preference values, shared by the preference file and input recordings:
// {"key": {"int": 5}, "volume": {"float": 0.5}, "name": {"string": "text"}}. Decimals that are not finite
// are written as the strings "NaN", "Infinity" and "-Infinity".

#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

namespace Tallowmere::Engine::Detail {

nlohmann::json PreferencesToJson(const PreferenceMap& values);
// Throws std::invalid_argument naming the entry that is not a preference value.
PreferenceMap PreferencesFromJson(const nlohmann::json& values);

} // namespace Tallowmere::Engine::Detail
