/*
 * Names six of the game's layers while static objects are being initialised, through a constant
 * whose initialiser makes the calls. Static initialisers in other source files may run earlier, so
 * they cannot count on the names being there.
 */
#include "Scripts/Core/GameLayers.h"

#include "Engine/Physics/PhysicsLayers.h"

namespace Tolvarin::Core {
namespace {

// Runs when the program starts (the game library links whole).
[[maybe_unused]] const bool namesGiven = [] {
    Engine::LayerMask::SetLayerName(GameLayers::Player, GameLayers::PlayerName);
    Engine::LayerMask::SetLayerName(GameLayers::Ground, GameLayers::GroundName);
    Engine::LayerMask::SetLayerName(GameLayers::Attackable, GameLayers::AttackableName);
    Engine::LayerMask::SetLayerName(GameLayers::Water, GameLayers::WaterName);
    Engine::LayerMask::SetLayerName(GameLayers::Clouds, GameLayers::CloudsName);
    Engine::LayerMask::SetLayerName(GameLayers::HeldItem, GameLayers::HeldItemName);
    return true;
}();

}  // namespace
}  // namespace Tolvarin::Core
