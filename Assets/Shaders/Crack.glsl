// The dig cracks: a cube a little larger than the block, drawn over it. The crack
// texture's alpha says where the block is broken; its normal map shades the edges
// and the height map pushes the deepest parts a little into the surface.
// queue: Transparent
// blend: alpha
// zwrite: off
// offset: -1 -2
// default _Color: 1 1 1 1
#include "Common.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _BumpMap;
uniform sampler2D _ParallaxMap;
uniform vec4 _Color;

#ifdef VERTEX
out vec2 v_uv;
out vec3 v_normal;
out vec4 v_tangent;
out vec3 v_world;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(a_model) * a_normal;
    v_tangent = vec4(mat3(a_model) * a_tangent.xyz, a_tangent.w);
    v_uv = a_uv;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec3 v_normal;
in vec4 v_tangent;
in vec3 v_world;
out vec4 fragColor;
void main() {
    vec3 n = normalize(v_normal);
    vec3 t = v_tangent.xyz - n * dot(n, v_tangent.xyz);
    t = length(t) > 1e-4 ? normalize(t) : vec3(1.0, 0.0, 0.0);
    vec3 b = cross(n, t) * (v_tangent.w < 0.0 ? -1.0 : 1.0);
    vec3 toEye = normalize(_CameraPos.xyz - v_world);
    // Unset maps read white: no depth and a flat normal then.
    float depth = 1.0 - texture(_ParallaxMap, v_uv).r;
    vec2 uv = v_uv - vec2(dot(toEye, t), dot(toEye, b)) * depth * 0.02;
    vec4 crack = texture(_MainTex, uv) * _Color;
    vec3 bump = texture(_BumpMap, uv).xyz * 2.0 - 1.0;
    if (length(bump) > 1.6) bump = vec3(0.0, 0.0, 1.0);
    vec3 bent = normalize(t * bump.x + b * bump.y + n * max(bump.z, 0.05));
    vec3 lit = crack.rgb * (Ambient(bent) + DirectLight(bent));
    lit = mix(lit, _FogColor.rgb, FogFactor(length(v_world - _CameraPos.xyz)));
    fragColor = vec4(lit, crack.a);
}
#endif
