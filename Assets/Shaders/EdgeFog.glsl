// The fog walls at the world's edge: they take the fog colour, clear up close and
// solid at the fog's end, and only near the eye's height, so what lies beyond the
// playable area fades away while the sky stays clear.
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
    // Only a band around the eye's height: above it the sky, below it the fogged sea
    // or land already fade the same way, and the walls' top and bottom edges never show.
    float height = v_world.y - _CameraPos.y;
    float band = (1.0 - smoothstep(2.0, 24.0, height)) * (1.0 - smoothstep(8.0, 36.0, -height));
    fragColor = vec4(_FogColor.rgb, fog * band);
}
#endif
