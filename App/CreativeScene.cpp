// Scene 2, the creative world: the current slot's terrain generated from its seed
// with the creative ground, streaming around the player, under the day/night sky
// with its clouds, and the creative controller that loads and saves the slot.
#include <memory>
#include <optional>

#include "App/CreativeSettings.h"
#include "App/GameScreens.h"
#include "App/PlayerRig.h"
#include "App/Scenes.h"
#include "App/TouchControls.h"
#include "App/WorldEnvironment.h"
#include "App/WorldSceneParts.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldChunk.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Core/Worlds/Data/DayNightCycleData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Crafting/CraftSystem.h"
#include "Scripts/Game/Generation/CreativeWorldGenerator.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Shop/Creative/CreativeBoostSystem.h"
#include "Scripts/Game/Shop/ShopSystem.h"
#include "Scripts/Game/UI/CreativeUIController.h"
#include "Scripts/Core/Worlds/CreativeWorldStateSystem.h"
#include "Scripts/Game/Modes/CreativeGameController.h"
#include "Scripts/Game/Worlds/CreativeWorldGround.h"
#include "Scripts/Player/Dude.h"

namespace Tolvarin::App {
namespace {

// Kept between scene builds and set from outside. BuildCreativeScene uses them only when the hub's
// world state has no current slot yet; a slot that is already chosen takes precedence.
int s_creativeSeed = DefaultCreativeSeed;
std::optional<int> s_creativeSlot;

}  // namespace

// Returns the opaque material first and the cutout one second; keep that order, since the list
// carries no other mark of which is which. Both share one atlas. If it fails to load, only the
// filter setting is skipped and the materials are still made.
std::vector<std::shared_ptr<Engine::Material>> ChunkMaterials() {
    auto atlas = Engine::Texture2D::LoadAsset("Textures/blocks_atlas.png");
    // Pixel art: no smoothing between texels.
    if (atlas) atlas->SetFilterMode(Engine::FilterMode::Point);
    auto opaque = std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "ChunkOpaque");
    auto cutout = std::make_shared<Engine::Material>(Engine::Shader::Find("LitCutout"), "ChunkCutout");
    opaque->SetMainTexture(atlas);
    cutout->SetMainTexture(atlas);
    return {opaque, cutout};
}

void SetCreativeSeed(int seed) { s_creativeSeed = seed; }
// An empty value means that no particular slot was asked for.
void SetCreativeSlot(std::optional<int> number) { s_creativeSlot = number; }

// Builds in order of need: ground, generator and world, then the player, then the controller that
// refers to them. The controller's object is switched on at the very end.
void BuildCreativeScene() {
    Game::GameHub* hub = Game::GameHub::One();
    Engine::AssetDatabase* assets = Engine::AssetDatabase::Current();
    Core::Worlds::WorldGrid grid;
    const Core::Worlds::Data::AllBiomesData* biomes = nullptr;
    // TryGetWorldSettings comes last because it also fills grid and biomes; past this test both
    // can be used. On failure a bare world object and a state router are still made, so the scene
    // is not left without a router.
    if (!hub || !assets || !hub->AllItems || !TryGetWorldSettings(grid, biomes)) {
        Engine::Log::Error("Creative world: the hub, its world settings, biomes or items are missing; the scene stays empty");
        Engine::GameObject::Create("CreativeWorld");
        AddGameStateRouter();
        return;
    }
    // Started straight into the world (--scene 2, tests): play a slot all the same, so it is saved.
    if (auto* state = hub->CreativeWorldState(); state && !state->HasCurrentSlot())
        state->UseSlotForDirectStart(s_creativeSlot, s_creativeSeed);

    Engine::GameObject* worldObject = Engine::GameObject::Create("CreativeWorld");
    worldObject->AddComponent<Game::Worlds::CreativeWorldGround>();
    auto* generator = worldObject->AddComponent<Game::Generation::CreativeWorldGenerator>();
    auto* world = worldObject->AddComponent<Core::Worlds::World>();
    generator->_world = world;
    generator->_biomes = biomes;
    world->SetItems(hub->AllItems);
    world->SetBlockSettings(hub->BlockSettings);
    // The world gets its items, block settings and materials here, before the player and the
    // controller exist.
    world->SetChunkMaterials(ChunkMaterials());

    const auto* settings = CurrentWorldSettings();
    // Hands over a distance one chunk longer than the draw distance: chunks 16 wide with a draw
    // distance of 8 give 16 x 9 = 144.
    PlayerRig* player = CreatePlayer(settings, grid.ChunkDimension.x * (grid.ChunksDrawDistance.x + 1) * 1.0f);
    AddTouchControls();
    auto* router = Engine::GameObject::Create("GameStateSystem")->AddComponent<Game::GameStateSystem>();

    // Wired while inactive: the controller wakes with every reference and service in place.
    Engine::GameObject* controllerObject = Engine::GameObject::Create("CreativeGameController", nullptr, false);
    auto* controller = controllerObject->AddComponent<Game::Modes::CreativeGameController>();
    controller->_worldSettings = settings;
    controller->_dude = player->Dude;
    controller->_world = world;
    controller->_mainCamera = player->Eye;
    controller->_stateSystem = router;
    // The environment is built only if there are settings, as it takes them by reference;
    // otherwise _skybox is left as it was.
    if (settings) controller->_skybox = AddWorldEnvironment(*settings, *player, 0.0f, false).DayClock;
    // The craft system gets an object of its own, while the shop and the boosts are components of
    // the controller's object and become active together with it. These systems are also
    // registered through AddService, which must happen before the activation below.
    controller->_craftSystem = Engine::GameObject::Create("CraftSystem")->AddComponent<Game::Crafting::CraftSystem>();
    controller->AddService(*controller->_craftSystem);
    // Scene services join here, one AddService line each.
    controller->_shopSystem = controllerObject->AddComponent<Game::Shop::ShopSystem>();
    controller->AddService(*controller->_shopSystem);
    auto* boosts = controllerObject->AddComponent<Game::Shop::Creative::CreativeBoostSystem>();
    controller->AddService(*boosts);
    GameScreens screens = CreateGameScreens(ScreensMode::Creative, *controller, player->Inventory);
    // static_cast checks nothing at run time, so the type named here must match the controller
    // that CreateGameScreens makes for ScreensMode::Creative. Change the mode and the cast
    // together.
    static_cast<Game::UI::CreativeUIController*>(screens.Controller)->_boostSystem = boosts;
    // New references and services belong above this line; added after it, they would come too late
    // for the controller's waking.
    controllerObject->SetActive(true);
}

}  // namespace Tolvarin::App
