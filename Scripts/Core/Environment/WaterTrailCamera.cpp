/*
 * Copies the camera's size and position into the material every frame, so the shader keeps up when
 * the camera moves or zooms.
 */
#include "Scripts/Core/Environment/WaterTrailCamera.h"

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"

namespace Tolvarin::Core::Environment {

void WaterTrailCamera::Update() {
    if (!_camera || !_material) return;
    _material->SetFloat("_CameraOrthographicSize", _camera->orthographicSize());
    _material->SetVector("_CameraPosition", glm::vec4(_camera->transform().position(), 0.0f));
}

}  // namespace Tolvarin::Core::Environment
