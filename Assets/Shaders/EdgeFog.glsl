// The fog walls at the world's edge: they take the fog colour, clear up close and
// solid at the fog's end, and fade out above the eye so the sky stays clear, so
// what lies beyond the playable area fades away.
// queue: 2900
// blend: alpha
// zwrite: off
// cull: off
#include "Common.glsl"

#ifdef VERTEX
out vec3 v_world;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_world;
out vec4 fragColor;
void main() {
    float fog = FogFactor(length(v_world - _CameraPos.xyz));
    float below = 1.0 - smoothstep(2.0, 24.0, v_world.y - _CameraPos.y);
    fragColor = vec4(_FogColor.rgb, fog * below);
}
#endif
