#pragma once
// GLSL ES 3.00 sources of the scene renderer. Colours arrive in sRGB; lighting runs in linear space
// and the result is encoded back to sRGB, so lit colours blend and fall off as the eye expects.
// Private to engine/render.

namespace Tallowmere::Engine::Shaders {

// The normal division holds for rotation and axis scale, not for shear. With x scaled by 2, the
// normal's x is divided by 4 and multiplied by 2, so it ends halved. The 1e-8 floor avoids
// dividing by zero when an axis is flattened. The result is not unit length; the fragment stage
// normalises it.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec4 i_color;
layout(location = 8) in vec4 i_params;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_color;
out vec4 v_params;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    // Normals by the inverse transpose, which for rotation times scale is the model over scale squared.
    vec3 scale2 = vec3(dot(i_model0.xyz, i_model0.xyz), dot(i_model1.xyz, i_model1.xyz), dot(i_model2.xyz, i_model2.xyz));
    v_normal = mat3(model) * (a_normal / max(scale2, vec3(1e-8)));
    v_world = world.xyz;
    v_color = i_color;
    v_params = i_params;
    gl_Position = u_viewProjection * world;
}
)";

// ShadowAt treats points outside the map as lit and fades shadows over the last fifth of the
// distance: with w at 40, fading starts at 32 and ends at 40. Strength 0.75 leaves a quarter of
// the direct light in full shadow. Ambient is never shadowed, and unlit instances skip lighting
// but still take fog. The specular exponent runs from 2 at smoothness 0 to 2048 at 1. Light,
// ambient and fog colours must be linear, as they mix before encoding. sampler2DShadow has no
// default precision, so its precision line is required.
inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
in vec4 v_params;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_cameraPosition;
uniform mat4 u_shadowViewProjection;
uniform sampler2DShadow u_shadowMap;
// x: 0 off, 1 hard, 2 soft; y: strength; z: normal offset (world); w: fade distance
uniform vec4 u_shadow;
// x: texel size in uv; y: depth bias
uniform vec2 u_shadowTexel;
uniform vec4 u_fog; // start, end, on
uniform vec3 u_fogColor;
out vec4 o_color;

float ShadowAt(vec3 world, vec3 n) {
    vec4 p = u_shadowViewProjection * vec4(world + n * u_shadow.z, 1.0);
    vec3 s = p.xyz / p.w * 0.5 + 0.5;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    s.z -= u_shadowTexel.y;
    float lit;
    if (u_shadow.x > 1.5) {
        lit = 0.0;
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                lit += texture(u_shadowMap, vec3(s.xy + vec2(x, y) * u_shadowTexel.x * 1.25, s.z));
        lit /= 9.0;
    } else {
        lit = texture(u_shadowMap, s);
    }
    float distance = length(world - u_cameraPosition);
    float fade = clamp((distance - u_shadow.w * 0.8) / (u_shadow.w * 0.2), 0.0, 1.0);
    return mix(mix(1.0, lit, u_shadow.y), 1.0, fade);
}

void main() {
    vec3 albedo = pow(max(v_color.rgb, vec3(0.0)), vec3(2.2));
    vec3 color;
    if (v_params.z > 0.5) {
        color = albedo;
    } else {
        vec3 n = normalize(v_normal);
        vec3 l = -u_lightDirection;
        float ndl = max(dot(n, l), 0.0);
        float shadow = (u_shadow.x > 0.5 && v_params.y > 0.5 && ndl > 0.0) ? ShadowAt(v_world, n) : 1.0;
        vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
        vec3 v = normalize(u_cameraPosition - v_world);
        vec3 h = normalize(v + l);
        float smoothness = v_params.x;
        float specular = pow(max(dot(n, h), 0.0), exp2(smoothness * 10.0 + 1.0)) * smoothness * 0.35 * ndl;
        color = albedo * (ambient + u_lightColor * ndl * shadow) + u_lightColor * specular * shadow;
    }
    if (u_fog.z > 0.5) {
        float f = clamp((length(v_world - u_cameraPosition) - u_fog.x) / max(u_fog.y - u_fog.x, 1e-3), 0.0, 1.0);
        color = mix(color, u_fogColor, f);
    }
    o_color = vec4(pow(color, vec3(1.0 / 2.2)), v_color.a);
}
)";

// Uses the mesh shader's slots for position and model columns, so the same buffers can feed both.
// The matrix here must equal the mesh shader's u_shadowViewProjection, or lookups miss the stored
// depths.
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
uniform mat4 u_viewProjection;
void main() {
    gl_Position = u_viewProjection * (mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0));
}
)";

// Depth is written without any shader output, but an ES 3.0 program still needs a fragment stage
// to link.
inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Vertices 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), one triangle that covers the screen
// without a vertex buffer. Depth lands on the far plane, so a strict less-than test against a
// buffer cleared to 1 would reject it.
inline constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojecting the near and far points and subtracting gives the view ray for perspective and
// orthographic cameras alike. Larger exponents leave the horizon colour sooner: at height 0.25,
// exponent 1 blends 0.25 and exponent 2 blends 0.5.
inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_bottom;
uniform float u_exponent;
out vec4 o_color;
void main() {
    vec4 a = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
    vec4 b = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float t = clamp(dir.y, -1.0, 1.0);
    float k = pow(abs(t), 1.0 / max(u_exponent, 0.01));
    vec3 color = t >= 0.0 ? mix(u_horizon, u_top, k) : mix(u_horizon, u_bottom, k);
    o_color = vec4(pow(color, vec3(1.0 / 2.2)), 1.0);
}
)";

// Positions are already in world space, so there is no model matrix. Colour bytes must be bound as
// normalised attributes to arrive as 0..1.
inline constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_local;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_params;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec2 v_local;
out vec4 v_color;
out vec4 v_params;
void main() {
    v_uv = a_uv;
    v_local = a_local;
    v_color = a_color;
    v_params = a_params;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

inline constexpr const char* kQuadFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec2 v_local;
in vec4 v_color;
in vec4 v_params;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    vec4 color = v_color * texture(u_texture, v_uv);
    int mode = int(v_params.x + 0.5);
    if (mode == 0) {
        color.rgb = mix(color.rgb, vec3(1.0), v_params.y);
    } else if (mode == 1) {
        float r = length(v_local);
        color.a *= 1.0 - smoothstep(0.3, 1.0, r);
    } else if (mode == 2) {
        float r = length(v_local);
        if (r > 1.0) discard;
        float a = degrees(atan(v_local.y, v_local.x));
        float d = mod(a - v_params.y, 360.0);
        if (d < v_params.z || d > 360.0 - v_params.w) discard;
        color.a *= smoothstep(1.0, 0.97, r);
    } else if (mode == 3) {
        color.a *= 1.0 - smoothstep(0.45, 1.0, abs(v_local.y));
    }
    if (color.a < 0.004) discard;
    o_color = color;
}
)";

// Maps 0..u_screen to clip space with y pointing up: on a 1280 by 720 screen, (640, 180) becomes
// (0, -0.5). Both screen sizes must be non-zero.
inline constexpr const char* kOverlayVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture is always sampled, so untextured shapes need a white one bound to keep their own
// colour.
inline constexpr const char* kOverlayFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = v_color * texture(u_texture, v_uv);
}
)";

} // namespace Tallowmere::Engine::Shaders
