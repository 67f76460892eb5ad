#include "engine/platform/PlatformCodecs.h"

#include "engine/platform/SoundBank.h"

#include <algorithm>
#include <cctype>

namespace Tallowmere::Engine {

namespace PlatformDetail {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string DescribeClips() {
    std::string text = "the name of a sound (";
    const auto names = SoundBank::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text + "), or null";
}

bool ReadClip(const Json& j, AudioClipPtr& out, ReadContext& ctx) {
    if (JsonAccess::IsNull(j)) {
        out.reset();
        return true;
    }
    if (JsonAccess::IsString(j)) {
        for (std::string_view name : SoundBank::Names()) {
            if (SameIgnoringCase(name, JsonAccess::StringOf(j))) {
                out = SoundBank::Find(name);
                return true;
            }
        }
    }
    return ctx.Expected(DescribeClips(), j);
}

void WriteClip(const AudioClipPtr& clip, Json& j) {
    for (std::string_view name : SoundBank::Names()) {
        if (clip && SoundBank::Find(name) == clip) {
            JsonAccess::SetString(j, std::string(name));
            return;
        }
    }
    JsonAccess::SetNull(j); // no clip, or one made in code
}

} // namespace PlatformDetail

} // namespace Tallowmere::Engine
