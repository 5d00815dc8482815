/*
 * Moves the crack overlay to a block and picks the textures for its damage, hiding it at full
 * damage or when no stage settings are set. ShowDamage chooses the stage, while ShowAt shows
 * whatever the material already holds.
 */
#include "Scripts/Core/Worlds/Visuals/BlockCrack.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"
#include "Scripts/Core/Worlds/Visuals/CrackMaterialSettingsData.h"

namespace Tolvarin::Core::Worlds {

namespace {

std::shared_ptr<Engine::Texture2D> StageTexture(const std::string& path) {
    return path.empty() ? nullptr : Engine::Texture2D::LoadAsset(path);
}

}  // namespace

void BlockCrack::ShowDamage(const glm::vec3& position, float damageProgress) {
    transform().SetPosition(position);
    if (damageProgress >= 1.0f || !_crackMaterialSettings) {
        Hide();
        return;
    }
    const CrackMaterialModel& stage = _crackMaterialSettings->GetCrackModel(damageProgress);
    // Stages are compared by address, so the settings' list must not be resized while _shownStage
    // points into it.
    if (_crackMaterial && &stage != _shownStage) {
        _shownStage = &stage;
        _crackMaterial->SetMainTexture(StageTexture(stage.MainTexture));
        _crackMaterial->SetTexture("_BumpMap", StageTexture(stage.NormalMap));
        _crackMaterial->SetTexture("_ParallaxMap", StageTexture(stage.HeightMap));
    }
    Show();
}

void BlockCrack::ShowAt(const glm::vec3& position) {
    transform().SetPosition(position);
    Show();
}

}  // namespace Tolvarin::Core::Worlds
