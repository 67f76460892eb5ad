#pragma once
// How content reads an audio clip: the name of one of the SoundBank's synthesised clips ("coin", "click";
// any letter case), or null. A copy shares the clip. Include this header where such a field is registered.

#include "engine/content/ValueCodecs.h"
#include "engine/platform/AudioClip.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {

namespace PlatformDetail {
bool ReadClip(const Json& j, AudioClipPtr& out, ReadContext& ctx);
void WriteClip(const AudioClipPtr& clip, Json& j);
std::string DescribeClips();
} // namespace PlatformDetail

template <>
struct Codec<AudioClipPtr, void> {
    static std::string Describe(const TypeRegistry&) { return PlatformDetail::DescribeClips(); }
    static bool Read(const Json& j, AudioClipPtr& v, ReadContext& ctx) {
        return PlatformDetail::ReadClip(j, v, ctx);
    }
    static void Write(const AudioClipPtr& v, Json& j, WriteContext&) { PlatformDetail::WriteClip(v, j); }
    static void Copy(const AudioClipPtr& from, AudioClipPtr& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine
