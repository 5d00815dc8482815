// Textured, vertex-coloured surface under the ambient and directional lights, fogged.
// ALPHA_TEST discards texels below _Cutoff; UNLIT skips the lighting.
#include "Common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Cutoff;

#ifdef VERTEX
out vec2 v_uv;
out vec3 v_normal;
out vec4 v_color;
out vec3 v_world;
void main() {
    vec4 world = a_model * vec4(ObjectPosition(), 1.0);
    v_world = world.xyz;
    v_normal = mat3(a_model) * ObjectNormal();
    v_uv = ObjectUV();
    v_color = a_color;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec3 v_normal;
in vec4 v_color;
in vec3 v_world;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color * v_color;
#ifdef ALPHA_TEST
    if (albedo.a < _Cutoff) discard;
#endif
#ifdef UNLIT
    vec3 lit = albedo.rgb;
#else
    vec3 n = normalize(v_normal);
    vec3 lit = albedo.rgb * (Ambient(n) + DirectLight(n));
#endif
    lit = mix(lit, _FogColor.rgb, FogFactor(length(v_world - _CameraPos.xyz)));
    fragColor = vec4(lit, albedo.a);
}
#endif
