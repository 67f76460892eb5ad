/*
 * Renders a 2D draw list with OpenGL ES 3 and returns the picture, without needing a desktop.
 * Opening starts SDL with its offscreen driver, creates a context on a hidden window, and builds
 * the shaders, a framebuffer and the buffers. It has to succeed before anything is drawn. Each
 * draw uploads the whole list, runs its commands in order, reads the pixels back and flips them to
 * top row first. One state object owns the SDL and GL resources and releases them, even after an
 * opening that stopped halfway.
 */
#include "OverlayTestDrawer.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

// Mesa's GL driver keeps a few allocations to the end of the process and unloads its modules, so the
// leak checker cannot tell them apart by library; leaks stay checked in every other UI test binary.
extern "C" const char* __asan_default_options() {
    // The sanitizer runtime looks this function up by its exact C name at startup and reads the
    // string like the ASAN_OPTIONS variable.
    return "detect_leaks=0";
}

namespace Tallowmere::Testing {

namespace {

// Maps pixels to clip space with y upwards: on a screen 540 wide, x 0 becomes -1, 270 becomes 0
// and 540 becomes 1. The version directive must be the very first line of the source, so the raw
// string opens right before it. The three locations have to match the attribute pointers set in
// Open.
const char* kVertexShader = R"(#version 300 es
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// GLSL ES has no default float precision in fragment shaders, so the precision line is required.
// The sampler uniform is never set and keeps its initial value 0, which is the texture unit Draw
// activates.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

// Returns 0 on failure, which GL never uses as a shader name, and puts the driver's log into the
// error text. The failed shader is deleted here, so the caller has nothing to release.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

// The members start as null or 0, so the destructor can tell how far Open got.
struct OverlayTestDrawer::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool sdlStarted = false;
    int width = 0;
    int height = 0;
    GLuint program = 0;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint white = 0;
    GLint screenUniform = -1;
    struct Texture {
        GLuint id = 0;
        uint64_t version = 0;
    };
    // Keyed by the image's address; the images are not owned. An entry lives until the state is
    // destroyed, so repeated draws reuse the texture.
    std::unordered_map<const Engine::Image*, Texture> textures;

    ~State() {
        // GL calls need the context, so the GL objects go first, then the context, the window and
        // the video subsystem, the reverse of their creation. GL ignores deletion of the name 0,
        // which covers objects that were never created.
        if (context) {
            for (auto& [image, texture] : textures)
                glDeleteTextures(1, &texture.id);
            glDeleteTextures(1, &white);
            glDeleteBuffers(1, &vertexBuffer);
            glDeleteBuffers(1, &indexBuffer);
            glDeleteVertexArrays(1, &vao);
            glDeleteRenderbuffers(1, &colorBuffer);
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteProgram(program);
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    GLuint TextureFor(const Engine::Image* image) {
        // Commands without an image sample the white texel and so show their plain vertex colours,
        // which lets one shader serve both kinds.
        if (!image || image->IsEmpty()) return white;
        Texture& t = textures[image];
        if (t.id == 0) {
            glGenTextures(1, &t.id);
            glBindTexture(GL_TEXTURE_2D, t.id);
            // The default minifying filter expects mipmaps, and a texture without them would be
            // incomplete and sample as black. Clamping keeps the linear filter from mixing in
            // texels from the opposite edge.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        // Pixels are uploaded again only when the image's version has moved on, so an atlas that
        // gains glyphs between draws is refreshed under the same texture name.
        if (t.version != image->Version()) {
            glBindTexture(GL_TEXTURE_2D, t.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->Width(), image->Height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, image->Pixels().data());
            t.version = image->Version();
        }
        return t.id;
    }
};

OverlayTestDrawer::OverlayTestDrawer() = default;
// Defined after State, because destroying the owned state requires its complete type.
OverlayTestDrawer::~OverlayTestDrawer() = default;

// On failure this returns false with a message in error. Whatever was created by then stays in the
// state, whose destructor releases it.
bool OverlayTestDrawer::Open(int width, int height, std::string& error) {
    m_state = std::make_unique<State>();
    State& s = *m_state;
    s.width = width;
    s.height = height;
    // Always offscreen: the picture must not depend on a desktop being there.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL reads the driver variable during this call, so it has to be set beforehand.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    s.sdlStarted = true;
    // Context attributes have to be set before the window is created, since SDL uses them to
    // choose the window's pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    s.window = SDL_CreateWindow("overlay", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!s.window) {
        error = std::string("window: ") + SDL_GetError();
        return false;
    }
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) {
        error = std::string("GL ES 3 context: ") + SDL_GetError();
        return false;
    }

    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    // Skipped when the vertex shader failed, so the error text keeps the first message.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!vs || !fs) return false;
    s.program = glCreateProgram();
    glAttachShader(s.program, vs);
    glAttachShader(s.program, fs);
    glLinkProgram(s.program);
    // The attached shaders are only marked for deletion here and go away together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(s.program, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = "program did not link";
        return false;
    }
    s.screenUniform = glGetUniformLocation(s.program, "uScreen");

    // Drawing goes to this framebuffer because the pixels of a hidden window's own surface are not
    // guaranteed to hold what was drawn.
    glGenFramebuffers(1, &s.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glGenRenderbuffers(1, &s.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s.colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colorBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "framebuffer incomplete";
        return false;
    }

    glGenVertexArrays(1, &s.vao);
    glBindVertexArray(s.vao);
    glGenBuffers(1, &s.vertexBuffer);
    glGenBuffers(1, &s.indexBuffer);
    // The vertex array records the index buffer binding, and each attribute pointer captures the
    // array buffer bound at that moment, so both binds must come before the pointers.
    glBindBuffer(GL_ARRAY_BUFFER, s.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
    using Engine::OverlayVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<void*>(offsetof(OverlayVertex, color)));

    // Multiplying by white leaves a vertex colour as it is, so one texel is enough for untextured
    // commands.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

Engine::Image OverlayTestDrawer::Draw(const Engine::DrawList2D& list, const Engine::Color& background) {
    State& s = *m_state;
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(0, 0, s.width, s.height);
    // Clearing respects the scissor, and the last command of an earlier draw may have left one
    // enabled, which would keep the background from filling the whole picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Alpha gets its own factors so that an opaque background stays opaque: half-transparent paint
    // gives 0.5 + 1 x 0.5 = 1, while the colour factors applied to alpha would give 0.75.
    glEnable(GL_BLEND);
    // Straight alpha in the images and vertex colours.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.program);
    glUniform2f(s.screenUniform, static_cast<float>(s.width), static_cast<float>(s.height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(Engine::OverlayVertex)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);
    // Later commands blend over earlier ones, so the list order is the stacking order.
    for (const Engine::OverlayCommand& command : list.Commands()) {
        // A clip without width means no clipping. Otherwise it is handed over unflipped, since the
        // vertices and GL's scissor both count y from the bottom.
        if (command.clip.width > 0.0f) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(command.clip.x), static_cast<GLint>(command.clip.y),
                      static_cast<GLsizei>(command.clip.width), static_cast<GLsizei>(command.clip.height));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, s.TextureFor(command.texture));
        // The first index is a count while GL expects a byte offset: index 6 becomes 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
    }
    glFinish();

    Engine::Image picture(s.width, s.height);
    // Widened to size_t before multiplying, so that a large picture cannot overflow int.
    std::vector<uint8_t> rows(static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<uint8_t>& out = picture.MutablePixels();
    const size_t stride = static_cast<size_t>(s.width) * 4;
    // With a height of 960, picture row 0 is copied from GL row 959 and row 959 from GL row 0.
    for (int y = 0; y < s.height; ++y) {
        // GL's first row is the bottom one.
        std::memcpy(&out[static_cast<size_t>(y) * stride],
                    &rows[static_cast<size_t>(s.height - 1 - y) * stride], stride);
    }
    return picture;
}

} // namespace Tallowmere::Testing
