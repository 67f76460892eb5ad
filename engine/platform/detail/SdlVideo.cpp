/*
 * Opens an SDL window with an OpenGL ES 3.0 context and carries each frame from clear to present.
 * Open has to succeed first; after that a frame runs BeginFrame, the drawing, an optional
 * ReadPixels, then Swap. The window and context pointers double as the state: methods test them
 * and fall back to a neutral result when nothing is open. Close releases whatever was acquired,
 * and serves the failure paths of Open as well as the destructor.
 */
#include "engine/platform/detail/SdlVideo.h"

#include "engine/render/Image.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tallowmere::Engine::Detail {

namespace {
// The background under everything the renderer draws: a dark slate.
constexpr float kClear[4] = {0.09f, 0.11f, 0.15f, 1.0f};
} // namespace

SdlVideo::~SdlVideo() {
    Close();
}

bool SdlVideo::Open(bool offscreen, int width, int height, std::string& error) {
    m_offscreen = offscreen;
    // The driver is picked while the video subsystem starts, so the hint must come first. Override
    // priority makes it win over an SDL_VIDEODRIVER environment variable.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return false;
    }
    // Set as soon as the subsystem runs, so that Close balances this start even if the window or
    // context fails below.
    m_videoInitialised = true;

    // SDL reads these attributes when it creates the window and context, so all of them must be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The renderer resolves its multisampled RGBA8 target into this framebuffer, and a multisample blit
    // needs the same format on both sides: without alpha bits the resolve fails and nothing is shown.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!offscreen) {
        flags |= SDL_WINDOW_RESIZABLE;
        // A portrait window taller than the screen is shrunk to fit, keeping its shape.
        SDL_Rect usable;
        // Nine tenths of the usable height leaves room for the window frame. With 1000 usable
        // points, a 720 x 1280 request becomes 506 x 900.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h * 9 / 10) {
            int fitted = usable.h * 9 / 10;
            width = std::max(1, width * fitted / height);
            height = fitted;
        }
    }
    m_window =
        SDL_CreateWindow("Tallowmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!m_window) {
        error = std::string("the window could not be made: ") + SDL_GetError();
        Close();
        return false;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    return true;
}

// Releases in reverse order of creation, since the context belongs to the window and the window to
// the subsystem. Each handle is reset, so a second call, or one after a partial Open, does nothing
// more.
void SdlVideo::Close() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_videoInitialised = false;
}

uint32_t SdlVideo::WindowId() const {
    return m_window ? SDL_GetWindowID(m_window) : 0;
}

void SdlVideo::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &width, &height);
}

// Drawable width over window width: 1600 pixels across 800 points gives 2. Without a window, or
// with zero width, it is 1 so that callers can still scale by it.
float SdlVideo::PixelsPerPointX() const {
    int w = 0, h = 0, dw = 0, dh = 0;
    if (!m_window) return 1.0f;
    SDL_GetWindowSize(m_window, &w, &h);
    SDL_GL_GetDrawableSize(m_window, &dw, &dh);
    return w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
}

float SdlVideo::PixelsPerPointY() const {
    int w = 0, h = 0, dw = 0, dh = 0;
    if (!m_window) return 1.0f;
    SDL_GetWindowSize(m_window, &w, &h);
    SDL_GL_GetDrawableSize(m_window, &dw, &dh);
    return h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
}

// The display's diagonal DPI scaled by the drawable ratio; 96 stands in when offscreen, without a
// window, or when SDL reports nothing usable.
float SdlVideo::Dpi() const {
    float ddpi = 0.0f;
    if (m_window && !m_offscreen) {
        int display = SDL_GetWindowDisplayIndex(m_window);
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
            return ddpi * PixelsPerPointX();
    }
    return 96.0f;
}

std::string SdlVideo::Describe() const {
    if (!m_context) return "no context";
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_VERSION) + " / " + text(GL_RENDERER);
}

void SdlVideo::ToggleFullscreen() {
    if (!m_window || m_offscreen) return;
    m_fullscreen = !m_fullscreen;
    SDL_SetWindowFullscreen(m_window, m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlVideo::SetSwapInterval(int interval) {
    if (!m_context) return false;
    return SDL_GL_SetSwapInterval(interval) == 0;
}

// Selects framebuffer 0 because drawing may have left another target bound.
void SdlVideo::BeginFrame() {
    if (!m_context) return;
    SDL_GL_MakeCurrent(m_window, m_context);
    int w = 0, h = 0;
    DrawableSize(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    // glClear obeys the scissor rectangle, so one left enabled would clear only part of the frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kClear[0], kClear[1], kClear[2], kClear[3]);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Call it before Swap, because the back buffer's contents are undefined afterwards. It reads from
// the context that is already current.
bool SdlVideo::ReadPixels(Image& out) const {
    if (!m_context) return false;
    int w = 0, h = 0;
    DrawableSize(w, h);
    if (w <= 0 || h <= 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (glGetError() != GL_NO_ERROR) return false;
    out.Resize(w, h);
    std::vector<uint8_t>& pixels = out.MutablePixels();
    const size_t stride = static_cast<size_t>(w) * 4;
    // GL's row 0 is the bottom one; an image's is the top.
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(h - 1 - y) * stride],
                    stride);
    // Whatever alpha blending left in the framebuffer is overwritten, which keeps the image
    // opaque.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return true;
}

void SdlVideo::Swap() {
    if (m_window && m_context) SDL_GL_SwapWindow(m_window);
}

} // namespace Tallowmere::Engine::Detail
