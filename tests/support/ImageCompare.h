#pragma once
// Compares a rendered picture with a reference picture of the same size, and keeps pictures of a run in
// the build tree for a look.

#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Tallowmere::Testing {

// Pixels whose channels differ by more than `tolerance`, as a fraction of all pixels (1 when the sizes
// differ).
inline double DifferingFraction(const Engine::Image& a, const Engine::Image& b, int tolerance) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 1.0;
    size_t differing = 0;
    const auto& pa = a.Pixels();
    const auto& pb = b.Pixels();
    for (size_t i = 0; i < pa.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(int(pa[i + c]) - int(pb[i + c])));
        if (worst > tolerance) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(pa.size() / 4);
}

// Writes this run's picture to `path`, creating its folder.
inline void KeepPicture(const Engine::Image& picture, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    picture.SavePng(path.string());
}

// Compares `picture` with the reference PNG at `reference`: at most `maxFraction` of the pixels may have a
// channel more than 24 away (room for another rasteriser's edge pixels, not for a moved or missing
// element). With TALLOWMERE_UPDATE_REFERENCES=1 the reference is written instead. `kept` says where this
// run's picture is, for the failure message.
inline void ExpectMatchesReferencePicture(const Engine::Image& picture, const std::string& reference,
                                          double maxFraction, const std::string& kept) {
    const char* update = std::getenv("TALLOWMERE_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(picture.SavePng(reference));
        return;
    }
    Engine::Image expected;
    std::string error;
    ASSERT_TRUE(Engine::Image::LoadPng(reference, expected, &error))
        << error << " (run with TALLOWMERE_UPDATE_REFERENCES=1 to create it)";
    EXPECT_LE(DifferingFraction(picture, expected, 24), maxFraction)
        << reference << " differs; this run's picture: " << kept;
}

} // namespace Tallowmere::Testing
