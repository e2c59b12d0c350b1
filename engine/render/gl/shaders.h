// The renderer's shaders (GLSL ES 3.00, shared by desktop GL ES and WebGL 2).
#pragma once

namespace engine::render::gl::shaders {

// Lit meshes, one instance per renderer. A rounded box keeps round corners of a set radius
// whatever its scale: its vertices are points of the inner box pushed out by the radius.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_round;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec4 i_color;
layout(location = 8) in vec4 i_params;
uniform mat4 u_viewProjection;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform vec3 u_camera;
uniform float u_flat;
out vec4 v_color;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec3 c0 = model[0].xyz, c1 = model[1].xyz, c2 = model[2].xyz;
    vec3 s = max(vec3(length(c0), length(c1), length(c2)), vec3(1e-6));
    mat3 rot = mat3(c0 / s.x, c1 / s.y, c2 / s.z);
    float r = min(i_params.x, 0.5 * min(s.x, min(s.y, s.z)));
    vec3 local = a_position * max(vec3(0.0), vec3(1.0) - 2.0 * r / s);
    vec3 world = (model * vec4(local, 1.0)).xyz + rot * (a_round * r);
    vec3 n = dot(a_round, a_round) > 0.0 ? rot * a_round : mat3(model) * (a_normal / (s * s));
    n = normalize(n);
    world += n * i_params.y;
    gl_Position = u_viewProjection * vec4(world, 1.0);
    vec4 c = i_color;
    if (u_flat > 0.5) {
        v_color = vec4(c.rgb * c.a, c.a);
        return;
    }
    // Lit per vertex: the meshes are smooth and plain, so this looks as it would per pixel
    // and costs far less on software renderers.
    vec3 ambient = mix(u_ground, u_sky, n.y * 0.5 + 0.5);
    // Wrapped diffuse: the side away from the sun still shades gently.
    float d = max((dot(n, u_lightDir) + 0.25) / 1.25, 0.0);
    vec3 v = normalize(u_camera - world);
    float f = 1.0 - max(dot(n, v), 0.0);
    float rim = f * f * f * 0.12;
    vec3 rgb = c.rgb * (ambient + u_lightColor * d) + vec3(rim);
    v_color = vec4(rgb * c.a, c.a);
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// Soft round shadows lying on the ground plane.
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_centre;
layout(location = 2) in vec4 i_radius;
uniform mat4 u_viewProjection;
out vec2 v_corner;
out float v_alpha;
void main() {
    v_corner = a_corner;
    v_alpha = i_centre.w;
    vec3 p = i_centre.xyz + vec3(a_corner.x * i_radius.x, 0.0, a_corner.y * i_radius.y);
    gl_Position = u_viewProjection * vec4(p, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 v_corner;
in float v_alpha;
out vec4 o_color;
void main() {
    // A rounded square footprint with a soft edge.
    vec2 q = abs(v_corner);
    float d = length(max(q - vec2(0.55), 0.0)) / 0.45;
    float a = v_alpha * (1.0 - smoothstep(0.2, 1.0, d));
    o_color = vec4(0.0, 0.0, 0.0, a);
}
)";

// Textured quads: sprites (premultiplied) and text from the distance-field font. The quad's
// mode picks the fragment shader below; the vertex shader is shared.
inline constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_mode;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// One fragment shader per kind of quad, so none pays for the others' work.
inline constexpr const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_sprites;
out vec4 o_color;
void main() { o_color = texture(u_sprites, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a); }
)";

// A sprite quad over opaque white texels: the sprite shader's result without the texture read,
// which is most of a software renderer's cost for large flat panels and dimmed screens.
inline constexpr const char* kSolidFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = vec4(v_color.rgb * v_color.a, v_color.a); }
)";

// The two text shaders share how they read the distance field.
#define LUMBROOK_TEXT_FRAGMENT_HEAD                         \
    "#version 300 es\n"                                     \
    "precision mediump float;\n"                            \
    "in vec2 v_uv;\n"                                       \
    "in vec4 v_color;\n"                                    \
    "uniform sampler2D u_font;\n"                           \
    "out vec4 o_color;\n"                                   \
    "void main() {\n"                                       \
    "    float d = texture(u_font, v_uv).r;\n"              \
    "    float w = max(fwidth(d) * 0.7, 0.004);\n"          \
    "    float inside = smoothstep(0.5 - w, 0.5 + w, d);\n" \
    "    vec4 tint = vec4(v_color.rgb * v_color.a, v_color.a);\n"

inline constexpr const char* kTextFragment = LUMBROOK_TEXT_FRAGMENT_HEAD R"(
    o_color = tint * inside;
}
)";

// Text with a dark rim, which keeps light labels readable over any background.
inline constexpr const char* kOutlinedTextFragment = LUMBROOK_TEXT_FRAGMENT_HEAD R"(
    float rim = smoothstep(0.28 - w, 0.28 + w, d);
    vec4 edge = vec4(0.0, 0.0, 0.0, 0.65 * v_color.a) * rim;
    o_color = tint * inside + edge * (1.0 - inside);
}
)";

#undef LUMBROOK_TEXT_FRAGMENT_HEAD

}  // namespace engine::render::gl::shaders
