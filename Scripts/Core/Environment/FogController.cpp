/*
 * Sizes the fog box once at the start, moves it to the followed transform's height each frame, and
 * passes fog colours on to the materials when SetColor is called. Every reference is optional, and
 * a step whose reference is null is skipped.
 */
#include "Scripts/Core/Environment/FogController.h"

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Core::Environment {

void FogController::Start() {
    auto* hub = Game::GameHub::One();
    auto* settings = hub ? hub->WorldSettings() : nullptr;
    if (!settings || !_edgeTransform) return;
    // Extents are half sizes, hence the doubling; the extra 1 puts each face half a unit beyond
    // the bounds. An extent of 50 gives a scale of 101. Without settings the scale stays as it
    // was.
    _edgeTransform->SetLocalScale(2.0f * settings->RespawnBounds().extents + glm::vec3(1.0f));
}

void FogController::Update() {
    if (!_syncTransform || !_edgeTransform) return;
    glm::vec3 p = _edgeTransform->position();
    p.y = _syncTransform->position().y;
    _edgeTransform->SetPosition(p);
}

void FogController::SetColor(const glm::vec4& fogColor, const glm::vec4& underwaterFogColor) {
    const Engine::Color fog = Engine::Color::FromVec4(fogColor);
    if (_farFogMat) _farFogMat->SetColor("_FogColor", fog);
    if (_edgeRenderer) _edgeRenderer->material()->SetColor("_FogColor", fog);
    if (_underwaterFogMat) _underwaterFogMat->SetColor("_FogColor", Engine::Color::FromVec4(underwaterFogColor));
}

}  // namespace Tolvarin::Core::Environment
