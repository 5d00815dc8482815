// The procedural sky behind the world: a gradient from the horizon to the zenith,
// the sun and moon discs along "_SunDir" and "_MoonDir", and the fog colour near the
// horizon so the fogged land meets the sky.
// queue: Background
// zwrite: off
// cull: off
// default _SkyTopColor: 0.25 0.47 0.85 1
// default _SkyHorizonColor: 0.70 0.82 0.95 1
// default _SkyGroundColor: 0.42 0.48 0.56 1
// default _SunColor: 1 0.95 0.8 1
// default _MoonColor: 0.8 0.85 1 1
// default _SunDir: 0.3 0.8 0.5 0
// default _MoonDir: -0.3 -0.8 -0.5 0
precision highp float;
uniform mat4 _MatrixInvVP;
uniform vec4 _SkyTopColor;
uniform vec4 _SkyHorizonColor;
uniform vec4 _SkyGroundColor;
uniform vec4 _SunColor;
uniform vec4 _MoonColor;
uniform vec4 _SunDir;
uniform vec4 _MoonDir;
uniform vec4 _FogColor;
uniform vec4 _FogParams;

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
void main() {
    vec4 nearP = _MatrixInvVP * vec4(v_ndc, -1.0, 1.0);
    vec4 farP = _MatrixInvVP * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(farP.xyz / farP.w - nearP.xyz / nearP.w);
    float h = dir.y;
    vec3 col = h >= 0.0 ? mix(_SkyHorizonColor.rgb, _SkyTopColor.rgb, pow(h, 0.55))
                        : mix(_SkyHorizonColor.rgb, _SkyGroundColor.rgb, pow(-h, 0.35));
    if (_FogParams.z > 0.5) col = mix(col, _FogColor.rgb, (1.0 - smoothstep(0.0, 0.22, abs(h))) * 0.85);
    vec3 sunDir = normalize(_SunDir.xyz + vec3(0.0, 1e-6, 0.0));
    vec3 moonDir = normalize(_MoonDir.xyz + vec3(0.0, 1e-6, 0.0));
    float s = dot(dir, sunDir);
    col += _SunColor.rgb * (smoothstep(0.9985, 0.9992, s) + 0.25 * pow(max(s, 0.0), 48.0));
    float m = dot(dir, moonDir);
    col = mix(col, _MoonColor.rgb, smoothstep(0.9991, 0.9995, m));
    fragColor = vec4(col, 1.0);
}
#endif
