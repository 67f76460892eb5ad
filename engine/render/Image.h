#pragma once
// An RGBA image in memory (8 bits a channel, straight alpha, row 0 at the top). Textures, sprites, font
// atlases and screenshots are Images; the renderer uploads one when its version changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Engine {

class Image {
public:
    Image();
    Image(int width, int height, uint32_t rgba = 0);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    // Changing pixels through this marks the image changed.
    std::vector<uint8_t>& MutablePixels();
    void Resize(int width, int height, uint32_t rgba = 0);

    // Packed 0xRRGGBBAA.
    uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t rgba);

    // Changes with every change, and is never the same for two images made in one run (a copy starts
    // with its source's value), so that uploaded copies know when they are stale.
    uint64_t Version() const { return m_version; }
    void MarkChanged();

    // PNG files. Loading refuses files larger than 8192 x 8192.
    static bool LoadPng(const std::string& path, Image& out, std::string* error = nullptr);
    // The same from the bytes of a PNG file (`name` is for messages).
    static bool DecodePng(const std::string& bytes, const std::string& name, Image& out,
                          std::string* error = nullptr);
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

private:
    // Reads the pixels of a PNG whose header `reader` (a png_image) has read.
    static bool FinishPng(void* reader, const std::string& path, Image& out, std::string* error);

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
    uint64_t m_version = 0;
};

using ImagePtr = std::shared_ptr<Image>;

// Content reads an image as the path of a PNG file in the content tree (engine/render/RenderCodecs.h).
template <class T, class Enable>
struct Codec;
template <>
struct Codec<ImagePtr, void>;

} // namespace Tallowmere::Engine
