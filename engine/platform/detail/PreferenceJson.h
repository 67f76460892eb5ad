#pragma once
// The JSON form of preference values, shared by the preference file and input recordings:
// {"key": {"int": 5}, "volume": {"float": 0.5}, "name": {"string": "text"}}. Decimals that are not finite
// are written as the strings "NaN", "Infinity" and "-Infinity".

#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tallowmere::Engine::Detail {

nlohmann::json PreferencesToJson(const PreferenceMap& values);
// Throws std::invalid_argument when `values` is not an object. An entry that is not a preference value
// throws too, naming it; with `dropped` given it is left out and listed there instead.
PreferenceMap PreferencesFromJson(const nlohmann::json& values,
                                  std::vector<DroppedPreference>* dropped = nullptr);

// A key as it appears in messages: quoted and escaped, so that any bytes it holds stay on one valid line.
std::string QuotedKey(std::string_view key);

} // namespace Tallowmere::Engine::Detail
