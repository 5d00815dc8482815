/*
 * Turns dig progress into the crack overlay and, once the block's health is used up, into a break
 * sound and a burst of particles. The overlay follows digProgress, while the shatter depends on
 * the block's own health. Shatter gives the particle meshes the broken block's tile before it
 * plays them, so the meshes keep that tile until the next break.
 */
#include "Scripts/Core/Worlds/Visuals/BlockDamager.h"

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "Scripts/Core/Worlds/Visuals/BlockCrack.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Core::Worlds {

void BlockDamager::Start() {
    _blockSettings = &Visuals::BlockSettings();
    _particlesRenderer = _shutterParticles;
}

void BlockDamager::Damage(const BlockModel& block, float digProgress) {
    // The overlay wants the damage done, not the dig time left: 0.25 remaining becomes 0.75.
    if (_crack) _crack->ShowDamage(glm::vec3(block.GridPosition), 1.0f - digProgress);
    if (!block.Data->IsUndestructable && block.CurrentHealth() <= 0) Shatter(block);
}

void BlockDamager::ResetDamage() {
    if (_crack) _crack->Hide();
}

void BlockDamager::Shatter(const BlockModel& block) {
    // Damage may come before Start on the frame the damager was made.
    if (!_blockSettings) Start();
    if (auto* hub = Game::GameHub::One()) hub->Audio().PlayOneShot(&Audio::AudioTracksData::DestroyBlock);
    // A damager without particles stops here, after the sound.
    if (!_shutterParticles) return;
    _shutterParticles->Clear();
    const int tile = block.GetDefaultTextureId();
    const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    std::vector<glm::vec2> uvs;
    for (const auto& mesh : _particleMeshes) {
        if (!mesh) continue;
        uvs.resize(static_cast<std::size_t>(mesh->vertexCount()));
        // Each run of four vertices is taken as one quad, so vertex 5 gets corner 1, the (0, 1) of
        // the tile.
        for (std::size_t i = 0; i < uvs.size(); ++i) uvs[i] = _blockSettings->AtlasUV(tile, corners[i % 4]);
        mesh->SetUVs(uvs);
        mesh->RecalculateNormals();
    }
    if (_particlesRenderer) _particlesRenderer->SetMeshes(_particleMeshes);
    _shutterParticles->transform().SetPosition(glm::vec3(block.GridPosition) + _blockSettings->Center);
    _shutterParticles->Play();
}

}  // namespace Tolvarin::Core::Worlds
