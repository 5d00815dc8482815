// The drifting clouds: flat-shaded puffs in "_BaseColor" (which follows the time of
// day), lighter on top, and fogged only far away so they stay in the sky.
// queue: Geometry
// default _BaseColor: 1 1 1 1
#include "Common.glsl"

uniform vec4 _BaseColor;

#ifdef VERTEX
out vec3 v_world;
out vec3 v_normal;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(a_model) * a_normal;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_world;
in vec3 v_normal;
out vec4 fragColor;
void main() {
    vec3 n = normalize(v_normal);
    float shade = n.y > 0.5 ? 1.0 : (n.y < -0.5 ? 0.72 : 0.86);
    vec3 col = min(_BaseColor.rgb * 1.7, vec3(1.0)) * shade;
    // Clouds lie far away: fog them over three times the land's distances.
    float d = length(v_world - _CameraPos.xyz) / 3.0;
    col = mix(col, _FogColor.rgb, FogFactor(d) * 0.8);
    fragColor = vec4(col, 1.0);
}
#endif
