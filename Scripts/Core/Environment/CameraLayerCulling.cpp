/*
 * Hands the per-layer distances to the camera, and does nothing when no camera is set.
 */
#include "Scripts/Core/Environment/CameraLayerCulling.h"

#include "Engine/Rendering/Camera.h"

namespace Tolvarin::Core::Environment {

void CameraLayerCulling::SetupCullings() {
    if (_camera) _camera->SetLayerCullDistances(_distances);
}

}  // namespace Tolvarin::Core::Environment
