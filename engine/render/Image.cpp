#include "engine/render/Image.h"

#include <png.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace Tallowmere::Engine {

namespace {
constexpr int kMaxImageSide = 8192;

// Incremented before use, so the first version given out is 1; atomic, so images made on different
// threads still get distinct numbers.
std::atomic<uint64_t> g_imageVersion{0};

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
} // namespace

Image::Image() : m_version(++g_imageVersion) {}

Image::Image(int width, int height, uint32_t rgba) {
    Resize(width, height, rgba);
}

void Image::MarkChanged() {
    m_version = ++g_imageVersion;
}

// The version moves when the reference is handed out, not when bytes are written; code that holds
// on to it and writes later must call MarkChanged itself.
std::vector<uint8_t>& Image::MutablePixels() {
    MarkChanged();
    return m_pixels;
}

void Image::Resize(int width, int height, uint32_t rgba) {
    m_width = width > 0 ? width : 0;
    m_height = height > 0 ? height : 0;
    // Widening before multiplying keeps large sizes from overflowing int. Old pixels are
    // discarded, not rescaled.
    m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0);
    // Red is the top byte: 0xFF800040 becomes FF, 80, 00, 40 in memory on any byte order.
    uint8_t c[4] = {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                    static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    for (size_t i = 0; i < m_pixels.size(); i += 4)
        std::memcpy(&m_pixels[i], c, 4);
    MarkChanged();
}

uint32_t Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    const uint8_t* p =
        &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Takes a new version on each write inside the image, even of the same colour; outside it nothing
// changes.
void Image::SetPixel(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p =
        &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    p[0] = static_cast<uint8_t>(rgba >> 24);
    p[1] = static_cast<uint8_t>(rgba >> 16);
    p[2] = static_cast<uint8_t>(rgba >> 8);
    p[3] = static_cast<uint8_t>(rgba);
    MarkChanged();
}

bool Image::LoadPng(const std::string& path, Image& out, std::string* error) {
    png_image image;
    // libpng needs the struct zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        SetError(error, "cannot read PNG '" + path + "': " + image.message);
        return false;
    }
    return FinishPng(&image, path, out, error);
}

bool Image::DecodePng(const std::string& bytes, const std::string& name, Image& out, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        SetError(error, "cannot read PNG '" + name + "': " + image.message);
        return false;
    }
    return FinishPng(&image, name, out, error);
}

bool Image::FinishPng(void* reader, const std::string& path, Image& out, std::string* error) {
    png_image& image = *static_cast<png_image*>(reader);
    if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide ||
        image.height > kMaxImageSide) {
        // This path never reaches png_image_finish_read, so libpng's read state has to be released
        // here.
        png_image_free(&image);
        SetError(error, "PNG '" + path + "' is empty or larger than 8192 x 8192");
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    Image result(static_cast<int>(image.width), static_cast<int>(image.height));
    // Row stride 0 means tightly packed rows, matching m_pixels. Decoding into a local leaves out
    // untouched on failure.
    if (!png_image_finish_read(&image, nullptr, result.m_pixels.data(), 0, nullptr)) {
        SetError(error, "cannot decode PNG '" + path + "': " + image.message);
        png_image_free(&image);
        return false;
    }
    // The decoder wrote the pixels directly; out receives this fresh version with the move.
    result.MarkChanged();
    out = std::move(result);
    return true;
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    if (IsEmpty()) {
        SetError(error, "cannot save an empty image");
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGBA;
    // Written beside the target and renamed, so that a reader never sees half a file.
    std::string temporary = path + ".tmp";
    if (!png_image_write_to_file(&image, temporary.c_str(), 0, m_pixels.data(), 0, nullptr)) {
        SetError(error, "cannot write PNG '" + path + "': " + image.message);
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        SetError(error, "cannot rename '" + temporary + "' to '" + path + "'");
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace Tallowmere::Engine
