#pragma once
// The "did you mean" help of content errors: the known name closest to a misspelt one, when it is close
// enough (fewer than three edits, letter case aside). Shared by fields and the top-level keys of files.
//
//   error += DidYouMean(key, {"scene", "template", "asset", "assets", "project"});   // " (did you mean
//   'scene'?)"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

// Edits (insert, delete, replace) between two names, letter case aside.
size_t EditDistance(std::string_view a, std::string_view b);
// " (did you mean 'NAME'?)" for the closest of `names`, or an empty text when none is close.
std::string DidYouMean(std::string_view unknown, const std::vector<std::string_view>& names);

} // namespace Tallowmere::Engine
