// A view into the world: perspective or orthographic, drawn to the screen or to a
// render texture, with a culling mask and a cull distance per layer. Its view space
// is the world's, left-handed; only projectionMatrix() speaks GL's clip space.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Rendering/Color.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0, 0, 1};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Six planes (left, right, bottom, top, near, far), normals pointing inward.
struct Frustum {
    std::array<glm::vec4, 6> planes{};
    static Frustum FromMatrix(const glm::mat4& viewProjection);
    bool Intersects(const Bounds& b) const;
    bool Contains(const Bounds& b) const;  // wholly inside
};

class Camera : public Component {
public:
    static constexpr int LayerCount = 32;

    ~Camera() override;

    float fieldOfView() const { return _fov; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fov = degrees; }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float d) { _near = d; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float d) { _far = d; }
    bool orthographic() const { return _ortho; }
    void SetOrthographic(bool ortho) { _ortho = ortho; }
    float orthographicSize() const { return _orthoSize; }  // half the view height
    void SetOrthographicSize(float s) { _orthoSize = s; }
    // Width over height of the target (or the screen), times the viewport rect.
    float aspect() const;

    CameraClearFlags clearFlags() const { return _clear; }
    void SetClearFlags(CameraClearFlags f) { _clear = f; }
    const Color& backgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& c) { _background = c; }

    // Cameras draw in ascending depth; later ones draw over earlier ones.
    float depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }
    std::uint32_t cullingMask() const { return _mask; }
    void SetCullingMask(std::uint32_t mask) { _mask = mask; }

    // Per layer; 0 keeps the far plane. By default the distance is measured along
    // the view direction, as the far plane is; spherical measures it from the camera.
    const std::array<float, LayerCount>& layerCullDistances() const { return _layerCull; }
    void SetLayerCullDistances(const std::array<float, LayerCount>& d) { _layerCull = d; }
    bool layerCullSpherical() const { return _layerCullSpherical; }
    void SetLayerCullSpherical(bool s) { _layerCullSpherical = s; }

    // Null draws to the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { _target = std::move(t); }
    // Normalised viewport (x, y, width, height) of the target.
    const glm::vec4& rect() const { return _rect; }
    void SetRect(const glm::vec4& r) { _rect = r; }

    // World to view: the inverse of the camera's pose, without scale.
    glm::mat4 worldToCameraMatrix() const;
    // View to GL clip space; the handedness change lives here and nowhere else.
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
    Frustum frustum() const { return Frustum::FromMatrix(viewProjectionMatrix()); }

    // Viewport points are 0..1 with (0, 0) at the bottom left; z is the distance
    // in front of the camera. Screen points are in pixels of the target.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    // Pixel size of the target.
    int pixelWidth() const;
    int pixelHeight() const;

    // The first enabled camera drawing to the screen, lowest depth first.
    static Camera* main();
    // Enabled cameras on active objects, in ascending depth.
    static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fov = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    bool _ortho = false;
    float _orthoSize = 5.0f;
    CameraClearFlags _clear = CameraClearFlags::Skybox;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
    float _depth = 0.0f;
    std::uint32_t _mask = 0xffffffffu;
    std::array<float, LayerCount> _layerCull{};
    bool _layerCullSpherical = false;
    std::shared_ptr<RenderTexture> _target;
    glm::vec4 _rect{0, 0, 1, 1};
};

}  // namespace Engine
