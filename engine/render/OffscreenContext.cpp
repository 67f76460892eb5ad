/*
 * Starts SDL video, then makes a hidden window, then its context, stopping at the first failure
 * and keeping SDL's message. The state records how far this got, so the destructor releases just
 * what exists, in reverse order.
 */
#include "engine/render/OffscreenContext.h"

#include <SDL2/SDL.h>

namespace Tallowmere::Engine {

struct OffscreenContext::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // SDL counts subsystem starts, so the destructor must quit only if this object's own start
    // succeeded; other users of video then keep running.
    bool initialised = false;
};

OffscreenContext::OffscreenContext(int width, int height) : m_state(std::make_unique<State>()) {
    // Only a run with no video system yet picks the driver; a shell that opened a window keeps its own.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_error = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    m_state->initialised = true;
    // Attributes must be set before the window is created, because SDL chooses the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_state->window =
        SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_state->window) {
        m_error = std::string("SDL window: ") + SDL_GetError();
        return;
    }
    m_state->context = SDL_GL_CreateContext(m_state->window);
    if (!m_state->context) {
        m_error = std::string("OpenGL ES 3 context: ") + SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(m_state->window, m_state->context);
}

OffscreenContext::~OffscreenContext() {
    if (m_state->context) SDL_GL_DeleteContext(m_state->context);
    if (m_state->window) SDL_DestroyWindow(m_state->window);
    if (m_state->initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool OffscreenContext::IsValid() const {
    // The context is made last, so having one means the earlier steps succeeded too.
    return m_state->context != nullptr;
}

void OffscreenContext::MakeCurrent() {
    if (m_state->context) SDL_GL_MakeCurrent(m_state->window, m_state->context);
}

} // namespace Tallowmere::Engine
