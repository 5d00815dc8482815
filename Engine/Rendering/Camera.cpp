/*
 * Keeps a list of enabled cameras and does the maths between world, view, clip, viewport and
 * screen space. World points go through the inverse pose and the projection to 0..1 viewport
 * points, then through the rect to target pixels; the ray methods walk the same path backwards.
 * The list holds plain pointers, which OnEnable adds and OnDisable and the destructor remove.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {
namespace {

std::vector<Camera*>& List() {
    static std::vector<Camera*> list;
    return list;
}

}  // namespace

Frustum Frustum::FromMatrix(const glm::mat4& m) {
    // Rows of the clip matrix; GL clip space keeps -w <= x, y, z <= w.
    glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    Frustum f;
    // A point is right of the left plane when -w <= x, that is x + w >= 0, which is r3 + r0 dotted
    // with the point; the upper limits give r3 minus the row.
    f.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& p : f.planes) {
        float len = glm::length(glm::vec3(p));
        // Scaling all four parts makes the plane equation give world distances; a zero normal is
        // left alone to avoid dividing by zero.
        if (len > 0.0f) p /= len;
    }
    return f;
}

// A box is refused only when it lies wholly behind one plane, so one near a frustum corner may
// pass while out of view. With normal (1, 0, 0), p.w 0, centre x -2 and extent 1, the sum is -1
// and the box is out.
bool Frustum::Intersects(const Bounds& b) const {
    for (const auto& p : planes) {
        glm::vec3 n(p);
        // Distance of the box's farthest corner along the plane normal.
        float r = glm::dot(glm::abs(n), b.extents);
        if (glm::dot(n, b.center) + p.w + r < 0.0f) return false;
    }
    return true;
}

bool Frustum::Contains(const Bounds& b) const {
    for (const auto& p : planes) {
        glm::vec3 n(p);
        // Distance of the box's nearest corner along the plane normal.
        float r = glm::dot(glm::abs(n), b.extents);
        if (glm::dot(n, b.center) + p.w - r < 0.0f) return false;
    }
    return true;
}

Camera::~Camera() { std::erase(List(), this); }

void Camera::OnEnable() {
    // The search keeps a camera from being listed twice.
    if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
}
void Camera::OnDisable() { std::erase(List(), this); }

int Camera::pixelWidth() const {
    int w = _target ? _target->width() : Screen::width();
    // At least one pixel, so aspect() never divides by zero under a tiny or empty rect.
    return std::max(1, static_cast<int>(static_cast<float>(w) * _rect.z));
}
int Camera::pixelHeight() const {
    int h = _target ? _target->height() : Screen::height();
    return std::max(1, static_cast<int>(static_cast<float>(h) * _rect.w));
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    // Left-handed view space (+Z ahead) into GL's clip space (depth -1..1).
    if (_ortho) {
        float h = _orthoSize, w = _orthoSize * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
    }
    return glm::perspectiveLH_NO(glm::radians(_fov), aspect(), _near, _far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    // In the camera's own plane a perspective w is 0 and has no projection, so the viewport centre
    // stands in. Points behind the camera still get x and y; their negative z tells them apart.
    if (std::abs(clip.w) < 1e-12f) return {0.5f, 0.5f, view.z};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    float tw = static_cast<float>(_target ? _target->width() : Screen::width());
    float th = static_cast<float>(_target ? _target->height() : Screen::height());
    // With rect (0.5, 0, 0.5, 1) on a 1280 wide target, viewport x 0.5 lands at (0.5 + 0.25) *
    // 1280 = 960.
    return {(_rect.x + v.x * _rect.z) * tw, (_rect.y + v.y * _rect.w) * th, v.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    glm::mat4 inv = glm::inverse(viewProjectionMatrix());
    glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    // Unprojecting the near and far ends of the same pixel serves both projections; the ray starts
    // on the near plane and viewport.z is not used.
    glm::vec4 nearP = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farP = inv * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearP) / nearP.w, b = glm::vec3(farP) / farP.w;
    Ray r;
    r.origin = a;
    r.direction = glm::normalize(b - a);
    return r;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    float tw = static_cast<float>(_target ? _target->width() : Screen::width());
    float th = static_cast<float>(_target ? _target->height() : Screen::height());
    glm::vec3 v((screen.x / tw - _rect.x) / _rect.z, (screen.y / th - _rect.y) / _rect.w, screen.z);
    return ViewportPointToRay(v);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : List()) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    // Stable, so cameras of equal depth keep the order they were enabled in, which also decides
    // ties in main().
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->_depth < b->_depth; });
    return out;
}

Camera* Camera::main() {
    for (Camera* c : allCameras()) {
        if (!c->_target) return c;
    }
    return nullptr;
}

}  // namespace Engine
