/*
 * Loads the survival world's settings and reads the low corner of its respawn bounds, so that
 * tests can place an avatar by that edge.
 */
#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"

namespace TestSupport {

const Tolvarin::Core::Worlds::Data::WorldSettingsData* SurvivalWorldSettings(Engine::AssetDatabase& assets) {
    return assets.Load<Tolvarin::Core::Worlds::Data::WorldSettingsData>("World/SurvivalWorldSettings.json");
}

glm::vec3 RespawnBoundsMin(const Tolvarin::Core::Worlds::Data::WorldSettingsData& settings) {
    return settings.RespawnBounds().min();
}

}  // namespace TestSupport
