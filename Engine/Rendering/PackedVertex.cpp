/*
 * Converts mesh vertices from floats to small integers and back. PackVertex scales and rounds
 * position and UV through Fixed and sends normal and tangent through PackDirection; UnpackVertex
 * divides by the same units and rebuilds both directions. Values outside an integer's range
 * saturate instead of wrapping.
 */
#include "Engine/Rendering/PackedVertex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

std::int8_t Snorm8(float v) { return static_cast<std::int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f)); }
float FromSnorm8(std::int8_t v) { return std::max(static_cast<float>(v) / 127.0f, -1.0f); }
// Zero counts as positive, because a factor of 0 would lose the fold below: (0, 0, -1) must pack
// as (127, 127), not as (0, 0), which means +z.
float SignNotZero(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

template <class T>
T Fixed(float v, float unit) {
    const float scaled = std::round(v * unit);
    // A position of 40 gives 40960 and is held at 32767, just under 32 units; a negative UV
    // becomes 0.
    return static_cast<T>(std::clamp(scaled, static_cast<float>(std::numeric_limits<T>::min()), static_cast<float>(std::numeric_limits<T>::max())));
}

}  // namespace

void PackDirection(glm::vec3 d, std::int8_t out[2]) {
    const float sum = std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z);
    if (sum <= 0.0f) {
        out[0] = out[1] = 0;
        return;
    }
    d /= sum;
    glm::vec2 p(d.x, d.y);
    // The lower half of the octahedron is folded out over the corners of the square, where |x| +
    // |y| exceeds 1; UnpackDirection sees that as a negative z and folds back.
    if (d.z < 0.0f) p = glm::vec2((1.0f - std::fabs(d.y)) * SignNotZero(d.x), (1.0f - std::fabs(d.x)) * SignNotZero(d.y));
    out[0] = Snorm8(p.x);
    out[1] = Snorm8(p.y);
}

glm::vec3 UnpackDirection(const std::int8_t packed[2]) {
    const float x = FromSnorm8(packed[0]), y = FromSnorm8(packed[1]);
    glm::vec3 d(x, y, 1.0f - std::fabs(x) - std::fabs(y));
    if (d.z < 0.0f) {
        d.x = (1.0f - std::fabs(y)) * SignNotZero(x);
        d.y = (1.0f - std::fabs(x)) * SignNotZero(y);
    }
    const float len = glm::length(d);
    return len > 0.0f ? d / len : glm::vec3(0.0f, 1.0f, 0.0f);
}

PackedVertex PackVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 tangent) {
    PackedVertex v{};
    for (int i = 0; i < 3; ++i) v.position[i] = Fixed<std::int16_t>(position[i], PackedPositionUnit);
    v.position[3] = tangent.w < 0.0f ? -1 : 1;
    v.uv[0] = Fixed<std::uint16_t>(uv.x, PackedUvUnit);
    v.uv[1] = Fixed<std::uint16_t>(uv.y, PackedUvUnit);
    PackDirection(normal, v.normal);
    PackDirection(glm::vec3(tangent), v.tangent);
    return v;
}

UnpackedVertex UnpackVertex(const PackedVertex& v) {
    UnpackedVertex out;
    out.position = glm::vec3(v.position[0], v.position[1], v.position[2]) / PackedPositionUnit;
    out.uv = glm::vec2(v.uv[0], v.uv[1]) / PackedUvUnit;
    out.normal = UnpackDirection(v.normal);
    out.tangent = glm::vec4(UnpackDirection(v.tangent), v.position[3] < 0 ? -1.0f : 1.0f);
    return out;
}

}  // namespace Engine
