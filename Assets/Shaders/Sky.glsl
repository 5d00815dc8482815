// The procedural sky behind the world: a gradient from the horizon to the zenith,
// a warm glow around a low sun, the sun and moon discs along "_SunDir" and
// "_MoonDir", stars while the sun is down, and the fog colour near the horizon so
// the fogged land meets the sky.
// queue: Background
// zwrite: off
// cull: off
// default _SkyTopColor: 0.25 0.47 0.85 1
// default _SkyHorizonColor: 0.70 0.82 0.95 1
// default _SunColor: 1 0.95 0.8 1
// default _MoonColor: 0.8 0.85 1 1
// default _SunDir: 0.3 0.8 0.5 0
// default _MoonDir: -0.3 -0.8 -0.5 0
precision highp float;
uniform mat4 _MatrixInvVP;
uniform vec4 _SkyTopColor;
uniform vec4 _SkyHorizonColor;
uniform vec4 _SunColor;
uniform vec4 _MoonColor;
uniform vec4 _SunDir;
uniform vec4 _MoonDir;
uniform vec4 _FogColor;
uniform vec4 _FogParams;
uniform vec4 _Time;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
out vec2 v_ndc;
void main() {
    v_ndc = a_position.xy;
    gl_Position = vec4(a_position.xy, 1.0, 1.0);  // on the far plane
}
#endif

#ifdef FRAGMENT
in vec2 v_ndc;
out vec4 fragColor;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.11, 0.17, 0.13));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

void main() {
    vec4 nearP = _MatrixInvVP * vec4(v_ndc, -1.0, 1.0);
    vec4 farP = _MatrixInvVP * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(farP.xyz / farP.w - nearP.xyz / nearP.w);
    float h = dir.y;
    vec3 sunDir = normalize(_SunDir.xyz + vec3(0.0, 1e-6, 0.0));
    vec3 moonDir = normalize(_MoonDir.xyz + vec3(0.0, 1e-6, 0.0));

    vec3 col = h >= 0.0 ? mix(_SkyHorizonColor.rgb, _SkyTopColor.rgb, pow(h, 0.55))
                        : mix(_SkyHorizonColor.rgb, _SkyHorizonColor.rgb * 0.55, pow(-h, 0.35));

    // Dawn and dusk: the horizon glows toward a low sun.
    float s = dot(dir, sunDir);
    float low = 1.0 - smoothstep(0.0, 0.35, abs(sunDir.y + 0.05));
    float towardSun = pow(max(s, 0.0) * 0.5 + 0.5, 6.0);
    float nearHorizon = 1.0 - smoothstep(0.0, 0.45, abs(h));
    col += _SunColor.rgb * vec3(1.0, 0.55, 0.3) * (low * towardSun * nearHorizon * 0.55);

    // Stars fade in as the sun sinks and twinkle slowly.
    float night = smoothstep(0.05, -0.25, sunDir.y);
    if (night > 0.0 && h > 0.0) {
        vec3 cell = floor(dir * 260.0);
        float star = Hash(cell);
        float twinkle = 0.75 + 0.25 * sin(_Time.x * 2.0 + star * 40.0);
        col += vec3(0.9, 0.93, 1.0) * (smoothstep(0.9965, 1.0, star) * twinkle * night * smoothstep(0.0, 0.25, h));
    }

    if (_FogParams.z > 0.5) col = mix(col, _FogColor.rgb, (1.0 - smoothstep(0.0, 0.22, abs(h))) * 0.85);

    // The sun disc with a halo, hidden below the horizon.
    float aboveHorizon = smoothstep(-0.03, 0.02, h);
    col += _SunColor.rgb * (smoothstep(0.9986, 0.9993, s) * 1.5 + 0.3 * pow(max(s, 0.0), 64.0)) * aboveHorizon;

    // The moon: a pale disc with darker seas and a faint halo.
    float m = dot(dir, moonDir);
    float disc = smoothstep(0.9990, 0.9994, m) * aboveHorizon;
    float seas = Hash(floor(dir * 1400.0)) * 0.15 + 0.85;
    col += _MoonColor.rgb * 0.12 * pow(max(m, 0.0), 200.0) * aboveHorizon;
    col = mix(col, _MoonColor.rgb * seas, disc);
    fragColor = vec4(col, 1.0);
}
#endif
