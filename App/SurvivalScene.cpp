// Scenes 1 and 3, the survival world and the tutorial: the selected island (or the
// tutorial island) streamed around the player in its sea under the day/night sky, the HUD, the touch
// controls, the game-state router and the survival mode controller that loads and
// saves the island.
#include "App/GameScreens.h"
#include "App/PlayerRig.h"
#include "App/Scenes.h"
#include "App/TouchControls.h"
#include "App/WorldEnvironment.h"
#include "App/WorldSceneParts.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/Things/EnvironmentController.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Enemies/EnemyController.h"
#include "Scripts/Game/Crafting/CraftSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Modes/SurvivalGameController.h"
#include "Scripts/Game/Things/Barrels.h"
#include "Scripts/Game/Shop/ShopSystem.h"
#include "Scripts/Game/Quests/GameQuestSystem.h"
#include "Scripts/Game/UI/GameUIController.h"
#include "Scripts/Game/UI/Quests/QuestScreens.h"
#include "Scripts/Core/Environment/OceanRenderer.h"
#include "Scripts/Game/Worlds/SurvivalWorldGround.h"
#include "Scripts/Game/Worlds/SurvivalWorldGenerator.h"
#include "Scripts/Player/Dude.h"

namespace Tolvarin::App {
namespace {

void BuildIslandScene(const char* name, bool tutorial) {
    Game::GameHub* hub = Game::GameHub::One();
    const Core::Worlds::Data::WorldSettingsData* settings = hub ? hub->WorldSettings() : nullptr;
    if (!hub || !settings || !hub->AllItems) {
        Engine::Log::Error(std::string(name) + ": the hub, its world settings or items are missing; the scene stays empty");
        Engine::GameObject::Create(name);
        AddGameStateRouter();
        return;
    }
    const Core::Worlds::WorldGrid grid(*settings);

    Engine::GameObject* worldObject = Engine::GameObject::Create(name);
    // The sea floor: solid below the world box; it keeps the sea under the player.
    auto* ground = worldObject->AddComponent<Game::Worlds::SurvivalWorldGround>();
    auto* generator = worldObject->AddComponent<Game::Worlds::SurvivalWorldGenerator>();
    auto* world = worldObject->AddComponent<Core::Worlds::World>();
    generator->_world = world;
    world->SetItems(hub->AllItems);
    world->SetBlockSettings(hub->BlockSettings);
    world->SetChunkMaterials(ChunkMaterials());

    PlayerRig* player = CreatePlayer(settings, grid.ChunkDimension.x * (grid.ChunksDrawDistance.x + 1) * 1.0f, true);
    const WorldEnvironment environment = AddWorldEnvironment(*settings, *player, 0.0f, true);
    ground->_oceanTransform = environment.Ocean ? &environment.Ocean->transform() : nullptr;
    ground->Init(player->Dude);
    AddTouchControls();
    auto* router = Engine::GameObject::Create("GameStateSystem")->AddComponent<Game::GameStateSystem>();

    // Wired while inactive: the controller wakes with every reference and service in place.
    Engine::GameObject* controllerObject = Engine::GameObject::Create("SurvivalGameController", nullptr, false);
    auto* controller = controllerObject->AddComponent<Game::Modes::SurvivalGameController>();
    controller->_worldSettings = settings;
    controller->_dude = player->Dude;
    controller->_world = world;
    controller->_mainCamera = player->Eye;
    controller->_stateSystem = router;
    controller->_isTutorial = tutorial;
    controller->_skybox = environment.DayClock;
    // Scene services join here, one AddService line each.
    // The world's population stands the island's enemies around the player at each load.
    if (auto* population = world->Environment())
        population->_enemyController = Engine::GameObject::Create("Enemies")->AddComponent<Game::Enemies::EnemyController>();
    controller->_craftSystem = Engine::GameObject::Create("CraftSystem")->AddComponent<Game::Crafting::CraftSystem>();
    controller->AddService(*controller->_craftSystem);
    controller->_shopSystem = controllerObject->AddComponent<Game::Shop::ShopSystem>();
    controller->AddService(*controller->_shopSystem);
    auto* quests = Game::Quests::GameQuestSystem::CreateInScene();
    controller->AddService(*quests);
    const GameScreens screens = CreateGameScreens(ScreensMode::Survival, *controller, player->Inventory);
    Game::UI::CreateQuestScreens(quests, router, dynamic_cast<Game::UI::GameUIController*>(screens.Controller));
    controllerObject->SetActive(true);
    // After the controller, so the first barrel sets out once the player stands on the island.
    auto* barrels = Engine::GameObject::Create("Barrels")->AddComponent<Game::Things::BarrelSpawnController>();
    barrels->_target = &player->transform();
    barrels->_height = static_cast<float>(settings->WaterHeight()) - 0.15f;
}

}  // namespace

void BuildSurvivalScene() { BuildIslandScene("SurvivalWorld", false); }
void BuildTutorialScene() { BuildIslandScene("Tutorial", true); }

}  // namespace Tolvarin::App
