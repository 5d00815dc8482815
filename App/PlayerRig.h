// The first-person avatar of a world scene: body, movement, aim and dig, stats,
// the eye camera, both inventories and the equipment (the hand and the thing
// preview), wired as the player template would be.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine
namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }
namespace Tolvarin::Player {
class CenterEquipmentPart;
class Dude;
class InventorySystem;
class PlayerEquipmentController;
class RightHandEquipmentPart;
}  // namespace Tolvarin::Player

namespace Tolvarin::App {

// Sits on the player object and holds its parts for the scene and the snapshot.
class PlayerRig : public Engine::Component {
public:
    const std::string& PlayerId() const;

    Player::Dude* Dude = nullptr;
    Player::InventorySystem* Inventory = nullptr;
    Engine::Camera* Eye = nullptr;
    Player::PlayerEquipmentController* Equipment = nullptr;
    Player::RightHandEquipmentPart* Hand = nullptr;
    Player::CenterEquipmentPart* Preview = nullptr;

    // --state-out: position, health, stamina, the selected item, what the hand shows and
    // the thing preview, while the player lives.
    void StartStateReport();

private:
    Engine::Subscription _stateReport;
};

// Builds the avatar ready to play; the caller places it through Dude::SetWorld.
// farPlane is the eye camera's far clip distance; survival players take damage.
PlayerRig* CreatePlayer(const Core::Worlds::Data::WorldSettingsData* worldSettings, float farPlane, bool survival = false);

// Flight (creative only) and swimming with their views; called while the player is wired.
void AddFlightAndSwimming(PlayerRig& rig, bool creative);
// The motion source in charge ("walk", "fly", "swim") and whether the avatar is in or under water.
void ReportMotion(const PlayerRig& rig, nlohmann::json& report);

}  // namespace Tolvarin::App
