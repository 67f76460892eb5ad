#pragma once
// The SDL window and its OpenGL ES 3.0 context, on screen or through SDL's offscreen driver (EGL on
// Mesa, no display needed). Owned by the app shell; private to engine/platform.

#include <SDL2/SDL.h>

#include <string>

namespace Tallowmere::Engine {
class Image;
}

namespace Tallowmere::Engine::Detail {

class SdlVideo {
public:
    SdlVideo() = default;
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // Initialises SDL's video and opens the window and context; `width` x `height` in window points.
    bool Open(bool offscreen, int width, int height, std::string& error);
    void Close();
    bool IsOpen() const { return m_context != nullptr; }
    bool IsOffscreen() const { return m_offscreen; }
    SDL_Window* Window() const { return m_window; }
    uint32_t WindowId() const;

    // Pixels of the drawable, and pixels per window point.
    void DrawableSize(int& width, int& height) const;
    float PixelsPerPointX() const;
    float PixelsPerPointY() const;
    float Dpi() const;

    // "OpenGL ES 3.2 Mesa ... / llvmpipe ...", for the log.
    std::string Describe() const;

    void ToggleFullscreen();
    // Returns whether the driver took the swap interval.
    bool SetSwapInterval(int interval);

    // Makes the context current, sets the viewport to the drawable and clears it to the background.
    void BeginFrame();
    // The default framebuffer as it is now, row 0 at the top, opaque.
    bool ReadPixels(Image& out) const;
    void Swap();

private:
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    bool m_offscreen = false;
    bool m_fullscreen = false;
    bool m_videoInitialised = false;
};

} // namespace Tallowmere::Engine::Detail
