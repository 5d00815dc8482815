// Shared inputs of the world shaders: the camera, the ambient light, two directional
// lights and linear fog, all set by the renderer for each camera.
precision highp float;

uniform mat4 _MatrixVP;
uniform vec4 _CameraPos;
uniform vec4 _AmbientSky;
uniform vec4 _AmbientEquator;
uniform vec4 _AmbientGround;
uniform vec4 _FogColor;
uniform vec4 _FogParams;  // start, end, enabled
uniform vec4 _LightDir0;  // toward the light
uniform vec4 _LightColor0;
uniform vec4 _LightDir1;
uniform vec4 _LightColor1;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_tangent;
// Compact world vertices: x scales the position back, y the UV; z is 1 when the
// normal comes as two octahedral values. Float vertices read (1, 1, 0).
layout(location = 5) in vec4 a_decode;
layout(location = 8) in mat4 a_model;  // per instance, or one value for a plain draw

vec3 ObjectPosition() { return a_position * a_decode.x; }
vec2 ObjectUV() { return a_uv * a_decode.y; }
vec3 ObjectNormal() {
    if (a_decode.z < 0.5) return a_normal;
    vec2 e = a_normal.xy;
    vec3 n = vec3(e, 1.0 - abs(e.x) - abs(e.y));
    if (n.z < 0.0) n.xy = (1.0 - abs(n.yx)) * vec2(e.x >= 0.0 ? 1.0 : -1.0, e.y >= 0.0 ? 1.0 : -1.0);
    return normalize(n);
}
#endif

// Sky colour from above, ground colour from below, the equator colour sideways.
vec3 Ambient(vec3 n) {
    float up = n.y;
    return up >= 0.0 ? mix(_AmbientEquator.rgb, _AmbientSky.rgb, up) : mix(_AmbientEquator.rgb, _AmbientGround.rgb, -up);
}

vec3 DirectLight(vec3 n) {
    return _LightColor0.rgb * max(dot(n, _LightDir0.xyz), 0.0) + _LightColor1.rgb * max(dot(n, _LightDir1.xyz), 0.0);
}

float FogFactor(float distance) {
    if (_FogParams.z < 0.5) return 0.0;
    return clamp((distance - _FogParams.x) / (_FogParams.y - _FogParams.x), 0.0, 1.0);
}
