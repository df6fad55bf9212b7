#include "platform/gles/shaders.h"

namespace pa::gles::shaders {

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 i_row0;
layout(location = 4) in vec4 i_row1;
layout(location = 5) in vec4 i_row2;
layout(location = 6) in vec4 i_color;
layout(location = 7) in vec4 i_emission;
layout(location = 8) in vec4 i_uv;
layout(location = 9) in vec4 a_color;

uniform mat4 u_view_projection;
uniform vec3 u_camera;
uniform vec3 u_ambient;  // from the sky
uniform vec3 u_ground;   // from below
uniform vec3 u_rim;
uniform vec3 u_sun_direction;  // towards the sun
uniform vec3 u_sun_color;
uniform int u_point_count;
uniform vec4 u_point_position[4];  // xyz, range
uniform vec3 u_point_color[4];
uniform vec3 u_fog;  // start, 1 / (end - start), enabled
uniform vec4 u_vertex_fog;  // fog colour, and a = 1 where it is applied here (untextured)

out vec2 v_uv;
out vec4 v_color;
out float v_fog;

void main() {
  vec4 p = vec4(a_position, 1.0);
  vec3 world = vec3(dot(i_row0, p), dot(i_row1, p), dot(i_row2, p));
  gl_Position = u_view_projection * vec4(world, 1.0);
  v_uv = a_uv * i_uv.xy + i_uv.zw;

  vec3 light = vec3(1.0);
  if (i_emission.a < 0.5) {
    // Cofactor matrix: the inverse transpose up to scale, right for non-uniform scales.
    vec3 c0 = vec3(i_row0.x, i_row1.x, i_row2.x);
    vec3 c1 = vec3(i_row0.y, i_row1.y, i_row2.y);
    vec3 c2 = vec3(i_row0.z, i_row1.z, i_row2.z);
    mat3 cofactor = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1));
    float mirrored = sign(dot(c0, cross(c1, c2)));
    vec3 n = normalize(cofactor * a_normal * mirrored);
    // Sky above, ground below, one sun; the rim lights upright surfaces seen edge on, so a
    // figure stands out from what is behind it (floors and roofs seen far off take none).
    light = mix(u_ground, u_ambient, n.y * 0.5 + 0.5) +
            u_sun_color * max(dot(n, u_sun_direction), 0.0);
    vec3 to_eye = normalize(u_camera - world);
    float edge = 1.0 - max(dot(n, to_eye), 0.0);
    light += u_rim * (edge * edge * edge) * (1.0 - abs(n.y));
    for (int i = 0; i < 4; ++i) {
      if (i >= u_point_count) break;
      vec3 to_light = u_point_position[i].xyz - world;
      float d = length(to_light);
      float falloff = clamp(1.0 - d / u_point_position[i].w, 0.0, 1.0);
      light += u_point_color[i] * max(dot(n, to_light / max(d, 1e-4)), 0.0) * falloff * falloff;
    }
  }
  v_color = vec4(i_color.rgb * a_color.rgb * light, i_color.a * a_color.a);
  v_color.rgb += i_emission.rgb;
  v_fog = u_fog.z * clamp((distance(world, u_camera) - u_fog.x) * u_fog.y, 0.0, 1.0);
  v_color.rgb = mix(v_color.rgb, u_vertex_fog.rgb, v_fog * u_vertex_fog.a);
}
)";

// Mixes fog in after the texture, so the texture is fogged as well; alpha is left alone.
// u_vertex_fog.a must be 0 with this shader, or fog would be applied twice.
const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
uniform vec3 u_fog_color;
in vec2 v_uv;
in vec4 v_color;
in float v_fog;
out vec4 o_color;
void main() {
  vec4 c = texture(u_texture, v_uv) * v_color;
  o_color = vec4(mix(c.rgb, u_fog_color, v_fog), c.a);
}
)";

// There is no model matrix: positions are compared directly with u_camera for fog, so fogged quads
// must be given in world space. Used with both quad fragment shaders; v_uv holds texture
// coordinates for one and pixel offsets for the other.
const char* const kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec4 a_border_color;
layout(location = 5) in float a_border;
uniform mat4 u_matrix;
uniform vec3 u_camera;
uniform vec3 u_fog;  // start, 1 / (end - start), enabled
out vec2 v_uv;
out vec4 v_color;
out float v_fog;
out vec4 v_shape;
out vec4 v_border_color;
out float v_border;
void main() {
  gl_Position = u_matrix * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_shape = a_shape;
  v_border_color = a_border_color;
  v_border = a_border;
  v_fog = u_fog.z * clamp((distance(a_position, u_camera) - u_fog.x) * u_fog.y, 0.0, 1.0);
}
)";

// u_coverage picks between two readings of the texel. As a mask, a red value of 0.5 becomes white
// with alpha 0.5, then takes the vertex colour. The output colour is not multiplied by its alpha.
const char* const kQuadFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
uniform float u_coverage;  // 1: the texture is a coverage mask in its red channel
uniform vec3 u_fog_color;
in vec2 v_uv;
in vec4 v_color;
in float v_fog;
out vec4 o_color;
void main() {
  vec4 t = texture(u_texture, v_uv);
  t = mix(t, vec4(1.0, 1.0, 1.0, t.r), u_coverage);
  vec4 c = t * v_color;
  o_color = vec4(mix(c.rgb, u_fog_color, v_fog), c.a);
}
)";

// d is the signed distance to the outline, negative inside. With half width 50 and edge 2, the
// middle of the right side fades from alpha 1 at x = 49 through 0.5 at 50 to 0 at 51. A border of
// 3 is half blended into the fill at d = -3. highp matters because length() squares pixel
// distances, and 200 squared already exceeds the range mediump guarantees.
const char* const kQuadShapeFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;     // pixels from the rectangle's centre
in vec4 v_color;
in vec4 v_shape;  // half width, half height, corner radius, edge width (pixels)
in vec4 v_border_color;
in float v_border;  // border width inside the outline (pixels)
out vec4 o_color;
void main() {
  vec2 q = abs(v_uv) - v_shape.xy + v_shape.z;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - v_shape.z;
  float inside_border = v_border > 0.0 ? clamp(0.5 - d - v_border, 0.0, 1.0) : 1.0;
  vec4 c = mix(v_border_color, v_color, inside_border);
  o_color = vec4(c.rgb, c.a * clamp(0.5 - d / v_shape.w, 0.0, 1.0));
}
)";

const char* const kColourFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = v_color;
}
)";

}  // namespace pa::gles::shaders
