// The sky, fog, clouds and (in survival) the sea of a world scene, built around its
// player; and the start time that --time HH:MM forces on every world scene.
#pragma once

#include <optional>

namespace Tolvarin::Core::Environment {
class OceanRenderer;
class SkyboxController;
class WorldCloudSpawner;
}  // namespace Tolvarin::Core::Environment
namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }
namespace Tolvarin::Game::Modes { class IDayClock; }

namespace Tolvarin::App {

class PlayerRig;

struct WorldEnvironment {
    Core::Environment::SkyboxController* Sky = nullptr;
    Core::Environment::WorldCloudSpawner* Clouds = nullptr;
    Core::Environment::OceanRenderer* Ocean = nullptr;  // null without a sea
    // The sky as the mode controller's clock: it starts the day at the loaded time
    // (or the --time hour) and is asked the time to save.
    Game::Modes::IDayClock* DayClock = nullptr;
};

// Hours 0..24 from --time, or none to start at the world's saved time.
void SetStartTimeOfDay(std::optional<float> hours);
std::optional<float> StartTimeOfDay();

// savedTimeOfDay: the world's saved seconds into the day. With a sea, the ocean's
// object is returned for the survival ground to move.
WorldEnvironment AddWorldEnvironment(const Core::Worlds::Data::WorldSettingsData& settings, PlayerRig& player,
                                     float savedTimeOfDay, bool withSea);

// The player camera's far plane: the sea and the clouds reach it, the rest ends at
// the draw distance.
constexpr float SkyFarPlane = 560.0f;

}  // namespace Tolvarin::App
