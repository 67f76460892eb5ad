#include "engine/render/gles/Backend.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/gles/FramePlan.h"
#include "engine/render/gles/Shaders.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_map>

namespace Tallowmere::Engine {

namespace {

// Resources not used for this many frames are freed.
constexpr uint64_t kEvictAfterFrames = 300;

GLuint CompileShader(GLenum type, const char* source, const char* name) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        Log::Error(std::string("Shader ") + name + " does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(const char* vertex, const char* fragment, const char* name) {
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, name);
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment, name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A deleted shader that is still attached lives on until its program goes, so from here the
    // program name is the only one to keep. After a failed link, deleting the program frees the
    // shaders too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
        Log::Error(std::string("Shader program ") + name + " does not link: " + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// With a buffer bound, GL reads the pointer argument of attribute and index calls as a byte offset
// into that buffer.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Two floats, two floats and four bytes make 20 bytes without padding. The overlay attributes in
// Init find the fields at offsets 0, 8 and 16, so a field that changes type or count needs its
// attribute changed too.
struct OverlayGpuVertex {
    float position[2];
    float uv[2];
    uint8_t color[4];
};

// Adding 0.5 rounds to nearest, so 0.5 gives 128. Clamping first keeps 1.2 at 255 instead of
// overflowing the byte.
uint8_t Channel(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}

class GlBackend final : public SceneRenderer::Backend {
public:
    bool Init();
    ~GlBackend() override { Release(); }

    void Render(const SceneRenderer::FramePlan& plan, SceneRenderer::FrameStats& stats) override;
    bool ReadPixels(int width, int height, Image& out) const override;
    int MaxSamples() const override { return m_maxSamples; }
    void Release() override;

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei indexCount = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };
    struct GpuTexture {
        GLuint texture = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };
    // GL returns -1 for a uniform the linker dropped and silently ignores values set at -1, so a
    // shader may leave one of these unused without breaking SetMeshUniforms.
    struct MeshProgram {
        GLuint program = 0;
        GLint viewProjection = -1, lightDirection = -1, lightColor = -1, ambientSky = -1, ambientGround = -1,
              cameraPosition = -1, shadowViewProjection = -1, shadowMap = -1, shadow = -1, shadowTexel = -1,
              fog = -1, fogColor = -1;
    };

    GpuMesh& EnsureMesh(const Mesh* mesh);
    GLuint EnsureTexture(const Image* image);
    void EnsureSceneTarget(int width, int height, int samples);
    void EnsureShadowMap(int size);
    void DrawMesh(const MeshDraw& draw, SceneRenderer::FrameStats& stats, bool shadowPass);
    void SetMeshUniforms(const SceneRenderer::FramePlan& plan, const CameraPlan& cp);
    void RenderShadowMap(const SceneRenderer::FramePlan& plan, const CameraPlan& cp,
                         SceneRenderer::FrameStats& stats);
    void UploadGeometry(const SceneRenderer::FramePlan& plan);
    void ClearForCamera(const CameraPlan& cp);
    void DrawSky(const CameraPlan& cp, SceneRenderer::FrameStats& stats);
    void DrawOpaque(const SceneRenderer::FramePlan& plan, const CameraPlan& cp,
                    SceneRenderer::FrameStats& stats);
    void DrawTransparent(const SceneRenderer::FramePlan& plan, const CameraPlan& cp,
                         SceneRenderer::FrameStats& stats);
    void RenderOverlays(const SceneRenderer::FramePlan& plan, SceneRenderer::FrameStats& stats);
    void Evict();

    MeshProgram m_mesh;
    GLuint m_shadowProgram = 0, m_skyProgram = 0, m_quadProgram = 0, m_overlayProgram = 0;
    GLint m_shadowViewProjection = -1;
    GLint m_skyInverse = -1, m_skyTop = -1, m_skyHorizon = -1, m_skyBottom = -1, m_skyExponent = -1;
    GLint m_quadViewProjection = -1, m_quadTexture = -1;
    GLint m_overlayScreen = -1, m_overlayTexture = -1;

    GLuint m_instanceBuffer = 0;
    GLuint m_quadVao = 0, m_quadVbo = 0, m_quadEbo = 0;
    GLuint m_overlayVao = 0, m_overlayVbo = 0, m_overlayEbo = 0;
    GLuint m_emptyVao = 0;
    GLuint m_white = 0;

    GLuint m_sceneFbo = 0, m_sceneColor = 0, m_sceneDepth = 0;
    int m_sceneWidth = 0, m_sceneHeight = 0, m_sceneSamples = 0;
    GLuint m_shadowFbo = 0, m_shadowTexture = 0;
    int m_shadowSize = 0;
    int m_maxSamples = 1;

    std::unordered_map<const Mesh*, GpuMesh> m_meshes;
    std::unordered_map<const Image*, GpuTexture> m_textures;
    std::vector<OverlayGpuVertex> m_overlayVertices;
    uint64_t m_frame = 0;
    bool m_released = false;
};

// Builds what does not depend on the plan. On false, some fields may still be 0 while others hold
// live names; Create then calls Release, which copes with both.
bool GlBackend::Init() {
    m_mesh.program = LinkProgram(Shaders::kMeshVertex, Shaders::kMeshFragment, "mesh");
    m_shadowProgram = LinkProgram(Shaders::kShadowVertex, Shaders::kShadowFragment, "shadow");
    m_skyProgram = LinkProgram(Shaders::kSkyVertex, Shaders::kSkyFragment, "sky");
    m_quadProgram = LinkProgram(Shaders::kQuadVertex, Shaders::kQuadFragment, "quad");
    m_overlayProgram = LinkProgram(Shaders::kOverlayVertex, Shaders::kOverlayFragment, "overlay");
    if (!m_mesh.program || !m_shadowProgram || !m_skyProgram || !m_quadProgram || !m_overlayProgram)
        return false;

    GLuint p = m_mesh.program;
    m_mesh.viewProjection = glGetUniformLocation(p, "u_viewProjection");
    m_mesh.lightDirection = glGetUniformLocation(p, "u_lightDirection");
    m_mesh.lightColor = glGetUniformLocation(p, "u_lightColor");
    m_mesh.ambientSky = glGetUniformLocation(p, "u_ambientSky");
    m_mesh.ambientGround = glGetUniformLocation(p, "u_ambientGround");
    m_mesh.cameraPosition = glGetUniformLocation(p, "u_cameraPosition");
    m_mesh.shadowViewProjection = glGetUniformLocation(p, "u_shadowViewProjection");
    m_mesh.shadowMap = glGetUniformLocation(p, "u_shadowMap");
    m_mesh.shadow = glGetUniformLocation(p, "u_shadow");
    m_mesh.shadowTexel = glGetUniformLocation(p, "u_shadowTexel");
    m_mesh.fog = glGetUniformLocation(p, "u_fog");
    m_mesh.fogColor = glGetUniformLocation(p, "u_fogColor");
    m_shadowViewProjection = glGetUniformLocation(m_shadowProgram, "u_viewProjection");
    m_skyInverse = glGetUniformLocation(m_skyProgram, "u_inverseViewProjection");
    m_skyTop = glGetUniformLocation(m_skyProgram, "u_top");
    m_skyHorizon = glGetUniformLocation(m_skyProgram, "u_horizon");
    m_skyBottom = glGetUniformLocation(m_skyProgram, "u_bottom");
    m_skyExponent = glGetUniformLocation(m_skyProgram, "u_exponent");
    m_quadViewProjection = glGetUniformLocation(m_quadProgram, "u_viewProjection");
    m_quadTexture = glGetUniformLocation(m_quadProgram, "u_texture");
    m_overlayScreen = glGetUniformLocation(m_overlayProgram, "u_screen");
    m_overlayTexture = glGetUniformLocation(m_overlayProgram, "u_texture");

    glGenBuffers(1, &m_instanceBuffer);

    glGenVertexArrays(1, &m_quadVao);
    glGenBuffers(1, &m_quadVbo);
    glGenBuffers(1, &m_quadEbo);
    // The vertex array object records the attribute layout and the index buffer bound while it is
    // current. Binding it first, then the buffers and pointers, lets later draws restore all of
    // that with a single bind.
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadEbo);
    const GLsizei qs = sizeof(DynamicVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, qs, Offset(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, qs, Offset(offsetof(DynamicVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, qs, Offset(offsetof(DynamicVertex, local)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, qs, Offset(offsetof(DynamicVertex, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, qs, Offset(offsetof(DynamicVertex, params)));

    glGenVertexArrays(1, &m_overlayVao);
    glGenBuffers(1, &m_overlayVbo);
    glGenBuffers(1, &m_overlayEbo);
    glBindVertexArray(m_overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_overlayVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_overlayEbo);
    const GLsizei os = sizeof(OverlayGpuVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, os, Offset(offsetof(OverlayGpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, os, Offset(offsetof(OverlayGpuVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, os, Offset(offsetof(OverlayGpuVertex, color)));

    // No attributes are enabled in this one: the sky's vertex shader has to make its three corners
    // without vertex data.
    glGenVertexArrays(1, &m_emptyVao);
    glBindVertexArray(0);

    glGenTextures(1, &m_white);
    // EnsureTexture hands out this single white texel for a null or empty image, so untextured
    // quads go through the same program as textured ones. The filter is set because the default
    // one expects mipmaps and would leave the texture incomplete.
    glBindTexture(GL_TEXTURE_2D, m_white);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    GLint samples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    m_maxSamples = std::max(1, static_cast<int>(samples));
    return glGetError() == GL_NO_ERROR;
}

void GlBackend::Release() {
    // Create, after a failed Init, and the destructor both end up here for the same object. The
    // flag stops names from being deleted twice, since by then the driver may have handed them out
    // again.
    if (m_released) return;
    m_released = true;
    for (auto& [mesh, gpu] : m_meshes) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ebo);
    }
    m_meshes.clear();
    for (auto& [image, gpu] : m_textures)
        glDeleteTextures(1, &gpu.texture);
    m_textures.clear();
    GLuint programs[] = {m_mesh.program, m_shadowProgram, m_skyProgram, m_quadProgram, m_overlayProgram};
    for (GLuint program : programs)
        if (program) glDeleteProgram(program);
    GLuint buffers[] = {m_instanceBuffer, m_quadVbo, m_quadEbo, m_overlayVbo, m_overlayEbo};
    glDeleteBuffers(5, buffers);
    GLuint arrays[] = {m_quadVao, m_overlayVao, m_emptyVao};
    glDeleteVertexArrays(3, arrays);
    GLuint textures[] = {m_white, m_shadowTexture};
    glDeleteTextures(2, textures);
    if (m_sceneFbo) glDeleteFramebuffers(1, &m_sceneFbo);
    if (m_shadowFbo) glDeleteFramebuffers(1, &m_shadowFbo);
    GLuint renderbuffers[] = {m_sceneColor, m_sceneDepth};
    glDeleteRenderbuffers(2, renderbuffers);
}

// Returns the GL copy of a mesh, uploading it when it is new or its Version() differs from the
// last upload. Changing vertices without a new version therefore leaves the old copy on screen.
// References into the map stay valid when other entries are added, so the result can be held
// through a draw; Evict is what ends it.
GlBackend::GpuMesh& GlBackend::EnsureMesh(const Mesh* mesh) {
    GpuMesh& gpu = m_meshes[mesh];
    gpu.lastUsed = m_frame;
    if (gpu.vao && gpu.version == mesh->Version()) return gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    gpu.version = mesh->Version();
    gpu.indexCount = static_cast<GLsizei>(mesh->indices.size());
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(MeshVertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
    // Locations 3 to 6 take the model matrix's columns, 7 the colour and 8 the parameters. A
    // divisor of 1 advances them once per instance instead of once per vertex. Where they point is
    // set by DrawMesh for each draw.
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return gpu;
}

// An upload binds the texture to the active unit, so callers select unit 0 before asking. With
// unit 1 active it would displace the shadow map.
GLuint GlBackend::EnsureTexture(const Image* image) {
    if (!image || image->IsEmpty()) return m_white;
    GpuTexture& gpu = m_textures[image];
    gpu.lastUsed = m_frame;
    if (gpu.texture && gpu.version == image->Version()) return gpu.texture;
    if (!gpu.texture) glGenTextures(1, &gpu.texture);
    gpu.version = image->Version();
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->Width(), image->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->Pixels().data());
    // There are no mipmaps here, and the default minification filter would need them for the
    // texture to be complete. Clamping keeps edge texels from blending with those of the opposite
    // side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return gpu.texture;
}

void GlBackend::EnsureSceneTarget(int width, int height, int samples) {
    if (m_sceneFbo && m_sceneWidth == width && m_sceneHeight == height && m_sceneSamples == samples) return;
    if (!m_sceneFbo) {
        glGenFramebuffers(1, &m_sceneFbo);
        glGenRenderbuffers(1, &m_sceneColor);
        glGenRenderbuffers(1, &m_sceneDepth);
    }
    // The size is recorded before the framebuffer is checked, so an incomplete target is logged
    // once per change, not every frame.
    m_sceneWidth = width;
    m_sceneHeight = height;
    m_sceneSamples = samples;
    glBindRenderbuffer(GL_RENDERBUFFER, m_sceneColor);
    // Calling this again on the same names replaces the old storage. Colour and depth need equal
    // sample counts for the framebuffer to be complete, and samples has to stay within
    // MaxSamples().
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_sceneDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_sceneColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_sceneDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The multisampled scene target is incomplete");
}

void GlBackend::EnsureShadowMap(int size) {
    if (m_shadowFbo && m_shadowSize == size) return;
    if (!m_shadowFbo) {
        glGenFramebuffers(1, &m_shadowFbo);
        glGenTextures(1, &m_shadowTexture);
    }
    m_shadowSize = size;
    glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns the result of testing a reference depth instead of the
    // stored depth. The linear filtering above depends on it: in OpenGL ES 3 a depth texture
    // filtered linearly without comparison is incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTexture, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The shadow map target is incomplete");
}

void GlBackend::DrawMesh(const MeshDraw& draw, SceneRenderer::FrameStats& stats, bool shadowPass) {
    if (!draw.mesh || draw.instanceCount == 0 || draw.mesh->indices.empty()) return;
    GpuMesh& gpu = EnsureMesh(draw.mesh);
    glBindVertexArray(gpu.vao);
    // Setting an attribute pointer captures the buffer bound at that moment, so the instance
    // buffer must be bound before the pointers below.
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    const GLsizei stride = sizeof(InstanceData);
    // Core OpenGL ES 3 has no base instance, so the attributes are pointed at this draw's first
    // instance instead. With firstInstance 10, base is ten InstanceData strides; matrix column 2
    // then lies 32 bytes past the start of model and goes to location 5.
    size_t base = static_cast<size_t>(draw.firstInstance) * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(InstanceData, model) + column * sizeof(Vector4)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, params)));
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(draw.instanceCount));
    ++stats.drawCalls;
    // 36 indices and 10 instances count as 120 triangles. Shadow draws add to drawCalls and
    // triangles as well, but not to instances, so a caster is not counted a second time for its
    // shadow.
    stats.triangles += gpu.indexCount / 3 * static_cast<int>(draw.instanceCount);
    if (shadowPass)
        ++stats.shadowDrawCalls;
    else
        stats.instances += static_cast<int>(draw.instanceCount);
}

void GlBackend::SetMeshUniforms(const SceneRenderer::FramePlan& plan, const CameraPlan& cp) {
    glUseProgram(m_mesh.program);
    glUniformMatrix4fv(m_mesh.viewProjection, 1, GL_FALSE, &cp.viewProjection[0][0]);
    glUniform3fv(m_mesh.lightDirection, 1, &plan.lightDirection[0]);
    glUniform3fv(m_mesh.lightColor, 1, &plan.lightColor[0]);
    glUniform3fv(m_mesh.ambientSky, 1, &plan.ambientSky[0]);
    glUniform3fv(m_mesh.ambientGround, 1, &plan.ambientGround[0]);
    glUniform3fv(m_mesh.cameraPosition, 1, &cp.position[0]);
    glUniformMatrix4fv(m_mesh.shadowViewProjection, 1, GL_FALSE, &cp.shadowViewProjection[0][0]);
    glUniform1i(m_mesh.shadowMap, 1);
    // Mode 0 means no shadows, 1 plain and 2 soft ones. The bias is multiplied by the world size
    // of a shadow texel, so it grows as the map gets coarser: a texel of 0.05 and a bias of 2 give
    // 0.1.
    float mode = cp.shadows ? (cp.softShadows ? 2.0f : 1.0f) : 0.0f;
    glUniform4f(m_mesh.shadow, mode, cp.shadowStrength, cp.shadowTexelWorld * cp.shadowBias,
                cp.shadowDistance);
    // m_shadowSize is 0 until a camera first needs shadows; the floor of 1 keeps the division
    // finite.
    float size = static_cast<float>(std::max(m_shadowSize, 1));
    glUniform2f(m_mesh.shadowTexel, 1.0f / size, 0.0005f);
    glUniform4f(m_mesh.fog, plan.fogStart, plan.fogEnd, plan.fog ? 1.0f : 0.0f, 0.0f);
    glUniform3fv(m_mesh.fogColor, 1, &plan.fogColor[0]);
    // The shadow map goes on unit 1, matching the sampler value set above. Unit 0 is made active
    // again so that later binds and uploads do not displace it.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, cp.shadows ? m_shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);
}

// Draws the casters' depth through cp.shadowViewProjection. The cameras share one map, so it is
// filled and used for one of them before the next overwrites it. The caller has to bind its own
// target and viewport again afterwards.
void GlBackend::RenderShadowMap(const SceneRenderer::FramePlan& plan, const CameraPlan& cp,
                                SceneRenderer::FrameStats& stats) {
    EnsureShadowMap(plan.shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
    glViewport(0, 0, m_shadowSize, m_shadowSize);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Without culling, both sides of a triangle cast, so an open mesh leaves a shadow whichever
    // way it faces.
    glDisable(GL_CULL_FACE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The offset pushes the stored depth away from the light, more so on slopes, which keeps
    // surfaces from shadowing themselves. It is switched off after the casters, or the camera pass
    // would be shifted as well.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(m_shadowProgram);
    glUniformMatrix4fv(m_shadowViewProjection, 1, GL_FALSE, &cp.shadowViewProjection[0][0]);
    for (const MeshDraw& draw : cp.shadowCasters)
        DrawMesh(draw, stats, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlBackend::Render(const SceneRenderer::FramePlan& plan, SceneRenderer::FrameStats& stats) {
    ++m_frame;
    GLint outputFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outputFbo);
    UploadGeometry(plan);

    const bool multisampled = plan.samples > 1;
    GLuint sceneTarget = static_cast<GLuint>(outputFbo);
    if (multisampled) {
        EnsureSceneTarget(plan.width, plan.height, plan.samples);
        sceneTarget = m_sceneFbo;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget);
    glViewport(0, 0, plan.width, plan.height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (const CameraPlan& cp : plan.cameras) {
        if (cp.shadows) {
            RenderShadowMap(plan, cp, stats);
            glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget);
            glViewport(0, 0, plan.width, plan.height);
        }
        ClearForCamera(cp);
        if (cp.drawSky) DrawSky(cp, stats);
        DrawOpaque(plan, cp, stats);
        DrawTransparent(plan, cp, stats);
        glDepthMask(GL_TRUE);
    }

    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(outputFbo));
        glBlitFramebuffer(0, 0, plan.width, plan.height, 0, 0, plan.width, plan.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outputFbo));
    glViewport(0, 0, plan.width, plan.height);
    RenderOverlays(plan, stats);

    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (m_frame % 60 == 0) Evict();
}

void GlBackend::UploadGeometry(const SceneRenderer::FramePlan& plan) {
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan.instances.size() * sizeof(InstanceData)),
                 plan.instances.empty() ? nullptr : plan.instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan.vertices.size() * sizeof(DynamicVertex)),
                 plan.vertices.empty() ? nullptr : plan.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan.indices.size() * sizeof(uint32_t)),
                 plan.indices.empty() ? nullptr : plan.indices.data(), GL_STREAM_DRAW);
    glBindVertexArray(0);
}

void GlBackend::ClearForCamera(const CameraPlan& cp) {
    glDepthMask(GL_TRUE);
    switch (cp.clear) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        glClearColor(cp.background.r, cp.background.g, cp.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
}

void GlBackend::DrawSky(const CameraPlan& cp, SceneRenderer::FrameStats& stats) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(m_skyProgram);
    glUniformMatrix4fv(m_skyInverse, 1, GL_FALSE, &cp.skyInverseViewProjection[0][0]);
    auto linear = [](const Color& c) {
        return Vector3(std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f));
    };
    Vector3 top = linear(cp.skyTop), horizon = linear(cp.skyHorizon), bottom = linear(cp.skyBottom);
    glUniform3fv(m_skyTop, 1, &top[0]);
    glUniform3fv(m_skyHorizon, 1, &horizon[0]);
    glUniform3fv(m_skyBottom, 1, &bottom[0]);
    glUniform1f(m_skyExponent, cp.skyExponent);
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

void GlBackend::DrawOpaque(const SceneRenderer::FramePlan& plan, const CameraPlan& cp,
                           SceneRenderer::FrameStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    SetMeshUniforms(plan, cp);
    for (const MeshDraw& draw : cp.opaque)
        DrawMesh(draw, stats, false);
}

// Transparent steps, back to front: the mesh and quad programs take turns as the steps change kind.
void GlBackend::DrawTransparent(const SceneRenderer::FramePlan& plan, const CameraPlan& cp,
                                SceneRenderer::FrameStats& stats) {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    bool meshState = true;
    for (const TransparentDraw& step : cp.transparent) {
        if (step.isMesh) {
            if (!meshState) {
                SetMeshUniforms(plan, cp);
                glEnable(GL_CULL_FACE);
                meshState = true;
            }
            glEnable(GL_DEPTH_TEST);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            DrawMesh(step.mesh, stats, false);
            continue;
        }
        if (meshState) {
            glUseProgram(m_quadProgram);
            glUniformMatrix4fv(m_quadViewProjection, 1, GL_FALSE, &cp.viewProjection[0][0]);
            glUniform1i(m_quadTexture, 0);
            glDisable(GL_CULL_FACE);
            glBindVertexArray(m_quadVao);
            meshState = false;
        }
        if (step.quads.depthTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        if (step.quads.blend == BlendMode::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, EnsureTexture(step.quads.texture));
        glBindVertexArray(m_quadVao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(step.quads.indexCount), GL_UNSIGNED_INT,
                       Offset(step.quads.firstIndex * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(step.quads.indexCount / 3);
    }
}

// Draws the lists in plan order. Each uploads over the previous one's buffers, so a command's
// firstIndex counts within its own list. The shared state is set up at the first list that has
// commands, and a frame without one makes no GL call here.
void GlBackend::RenderOverlays(const SceneRenderer::FramePlan& plan, SceneRenderer::FrameStats& stats) {
    bool setUp = false;
    for (const DrawList2D* list : plan.overlays) {
        if (list->Commands().empty()) continue;
        if (!setUp) {
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glUseProgram(m_overlayProgram);
            glUniform2f(m_overlayScreen, static_cast<float>(plan.width), static_cast<float>(plan.height));
            glUniform1i(m_overlayTexture, 0);
            glBindVertexArray(m_overlayVao);
            setUp = true;
        }
        m_overlayVertices.resize(list->Vertices().size());
        for (size_t i = 0; i < m_overlayVertices.size(); ++i) {
            const OverlayVertex& v = list->Vertices()[i];
            OverlayGpuVertex& g = m_overlayVertices[i];
            g.position[0] = v.position.x;
            g.position[1] = v.position.y;
            g.uv[0] = v.uv.x;
            g.uv[1] = v.uv.y;
            g.color[0] = Channel(v.color.r);
            g.color[1] = Channel(v.color.g);
            g.color[2] = Channel(v.color.b);
            g.color[3] = Channel(v.color.a);
        }
        glBindBuffer(GL_ARRAY_BUFFER, m_overlayVbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(m_overlayVertices.size() * sizeof(OverlayGpuVertex)),
                     m_overlayVertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list->Indices().size() * sizeof(uint32_t)),
                     list->Indices().data(), GL_STREAM_DRAW);
        for (const OverlayCommand& command : list->Commands()) {
            if (command.indexCount == 0) continue;
            // A clip width of 0 or less means no clipping. Otherwise the values go to glScissor
            // with only their fractions cut off, 10.9 becoming 10, so y counts from the bottom of
            // the target.
            if (command.clip.width > 0.0f) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<GLint>(command.clip.x), static_cast<GLint>(command.clip.y),
                          static_cast<GLsizei>(std::max(command.clip.width, 0.0f)),
                          static_cast<GLsizei>(std::max(command.clip.height, 0.0f)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, EnsureTexture(command.texture));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                           Offset(command.firstIndex * sizeof(uint32_t)));
            ++stats.drawCalls;
            ++stats.overlayDrawCalls;
            stats.triangles += static_cast<int>(command.indexCount / 3);
        }
    }
}

// Render calls this every 60th frame. An entry last used in frame 10 survives the check at 300,
// being 290 frames old, and goes at 360. The keys are not dereferenced here, so the mesh or image
// itself may already be gone.
void GlBackend::Evict() {
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (m_frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (m_frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Reads from the framebuffer bound for reading. On a GL error it returns false with out unchanged.
// With height 4, image row 0 comes from GL row 3.
bool GlBackend::ReadPixels(int width, int height, Image& out) const {
    std::vector<uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (glGetError() != GL_NO_ERROR) return false;
    out.Resize(width, height);
    std::vector<uint8_t>& pixels = out.MutablePixels();
    const size_t stride = static_cast<size_t>(width) * 4;
    // GL rows run bottom up; images top down.
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * stride],
                    &rows[static_cast<size_t>(height - 1 - y) * stride], stride);
    // Alpha is forced to 255, so the picture is opaque whatever blending left in the framebuffer.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return true;
}

} // namespace

std::unique_ptr<SceneRenderer::Backend> SceneRenderer::Backend::Create() {
    const GLubyte* version = glGetString(GL_VERSION);
    if (!version) return nullptr;
    // Only a string that begins with OpenGL ES and then something other than 3 is refused. One
    // without that prefix passes on to Init, where compiling the shaders decides.
    if (std::strncmp(reinterpret_cast<const char*>(version), "OpenGL ES 3", 11) != 0 &&
        std::strncmp(reinterpret_cast<const char*>(version), "OpenGL ES ", 10) == 0) {
        Log::Error(std::string("The scene renderer needs OpenGL ES 3; the context offers ") +
                   reinterpret_cast<const char*>(version));
        return nullptr;
    }
    auto backend = std::make_unique<GlBackend>();
    if (!backend->Init()) {
        backend->Release();
        return nullptr;
    }
    return backend;
}

} // namespace Tallowmere::Engine
