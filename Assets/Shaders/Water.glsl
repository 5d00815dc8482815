// The sea: a blended surface rolling in gentle waves, deep blue looking down and
// the sky's colour at grazing angles, with the sun's glint, lit by the ambient and
// direct lights and fogged like the land.
// queue: Transparent
// blend: alpha
// zwrite: off
// cull: off
// default _Color: 0.10 0.42 0.62 0.78
// default _DeepColor: 0.03 0.17 0.34 1
// default _WaveHeight: 0.08
#include "Common.glsl"

uniform vec4 _Color;
uniform vec4 _DeepColor;
uniform float _WaveHeight;
uniform vec4 _SunDir;
uniform vec4 _Time;

// Three crossing swells; returns the height and its slope along x and z.
vec3 Waves(vec2 p, float t) {
    vec3 w = vec3(0.0);
    vec3 dirs[3] = vec3[3](vec3(0.8, 0.6, 0.21), vec3(-0.5, 0.85, 0.33), vec3(0.2, -0.95, 0.57));
    float speeds[3] = float[3](0.9, 1.3, 0.7);
    for (int i = 0; i < 3; ++i) {
        float k = dirs[i].z * 1.7;
        float phase = dot(dirs[i].xy, p) * k + t * speeds[i];
        float a = _WaveHeight / float(i + 1);
        w.x += a * sin(phase);
        w.yz += a * k * cos(phase) * dirs[i].xy;
    }
    return w;
}

#ifdef VERTEX
out vec3 v_world;
out vec3 v_normal;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    vec3 w = Waves(world.xz, _Time.x);
    world.y += w.x;
    v_world = world.xyz;
    v_normal = normalize(vec3(-w.y, 1.0, -w.z));
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_world;
in vec3 v_normal;
out vec4 fragColor;
void main() {
    vec3 n = normalize(v_normal);
    vec3 toEye = _CameraPos.xyz - v_world;
    float dist = length(toEye);
    vec3 v = toEye / max(dist, 1e-4);
    // Looking straight down shows the deep colour, grazing views the sky.
    float facing = clamp(dot(n, v), 0.0, 1.0);
    float fresnel = pow(1.0 - facing, 4.0);
    vec3 light = Ambient(n) + DirectLight(n);
    vec3 water = mix(_Color.rgb, _DeepColor.rgb, facing * 0.6) * light;
    vec3 col = mix(water, _AmbientSky.rgb * 1.1, fresnel * 0.55);
    // The sun's glint on the wave slopes (its strength follows the sun light).
    vec3 h = normalize(normalize(_SunDir.xyz + vec3(0.0, 1e-6, 0.0)) + v);
    float glint = pow(max(dot(n, h), 0.0), 180.0);
    col += _LightColor0.rgb * glint * 1.5;
    float alpha = mix(_Color.a, 1.0, fresnel);
    float fog = FogFactor(dist);
    col = mix(col, _FogColor.rgb, fog);
    fragColor = vec4(col, mix(alpha, 1.0, fog));
}
#endif
