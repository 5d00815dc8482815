// Scene 2, the creative world: terrain generated from a seed with the creative
// ground, the world streaming around the player at the spawn point, under the
// day/night sky with its clouds.
#include <memory>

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
#include "Scripts/Game/Audio/SceneMusic.h"
#include "Scripts/Game/Crafting/CraftSystem.h"
#include "Scripts/Game/Generation/CreativeWorldGenerator.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/Shop/Creative/CreativeBoostSystem.h"
#include "Scripts/Game/Shop/ShopSystem.h"
#include "Scripts/Game/UI/CreativeUIController.h"
#include "Scripts/Game/Worlds/CreativeWorldGround.h"
#include "Scripts/Player/Dude.h"

namespace Tolvarin::App {
namespace {

int s_creativeSeed = DefaultCreativeSeed;

}  // namespace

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

namespace {

// Stands in for the creative mode controller: the scene is wired once it starts.
class CreativeModeHost final : public Engine::Component, public Game::Modes::IGameController {
public:
    Core::Players::IDudePlayer* _player = nullptr;
    Game::GameStateSystem* _router = nullptr;
    Game::Crafting::CraftSystem* _craft = nullptr;
    Game::Shop::ShopSystem* _shop = nullptr;

    [[nodiscard]] Engine::Subscription SubscribeInitialized(std::function<void()> callback) override {
        return _initialized.Subscribe(std::move(callback));
    }
    Core::Players::IDudePlayer* Dude() const override { return _player; }
    Game::Shop::ShopSystem* ShopSystem() const override { return _shop; }
    Game::Crafting::CraftSystem* CraftSystem() const override { return _craft; }
    Game::GameStateSystem* State() const override { return _router; }
    // The creative world is not saved yet; the inventories are, with any craft still waiting.
    void SaveAll() override {
        if (_craft) _craft->CompletePendingCrafts();
        if (_player) _player->SaveInventory();
    }
    void GoToMainMenu() override {
        if (auto* hub = Game::GameHub::One()) hub->GoToMainMenu();
    }

protected:
    void Start() override { _initialized.Invoke(); }

private:
    Engine::Event<> _initialized;
};

}  // namespace

void SetCreativeSeed(int seed) { s_creativeSeed = seed; }

void BuildCreativeScene() {
    Game::GameHub* hub = Game::GameHub::One();
    Engine::AssetDatabase* assets = Engine::AssetDatabase::Current();
    Core::Worlds::WorldGrid grid;
    const Core::Worlds::Data::AllBiomesData* biomes = nullptr;
    if (!hub || !assets || !hub->AllItems || !TryGetWorldSettings(grid, biomes)) {
        Engine::Log::Error("Creative world: the hub, its world settings, biomes or items are missing; the scene stays empty");
        Engine::GameObject::Create("CreativeWorld");
        AddGameStateRouter();
        return;
    }
    Engine::GameObject* worldObject = Engine::GameObject::Create("CreativeWorld");
    worldObject->AddComponent<Game::Audio::SceneMusic>()->_withAmbience = true;
    worldObject->AddComponent<Game::Worlds::CreativeWorldGround>();
    auto* generator = worldObject->AddComponent<Game::Generation::CreativeWorldGenerator>();
    auto* world = worldObject->AddComponent<Core::Worlds::World>();
    generator->_world = world;
    generator->_biomes = biomes;
    world->SetItems(hub->AllItems);
    world->SetBlockSettings(hub->BlockSettings);
    world->SetChunkMaterials(ChunkMaterials());

    const auto* settings = CurrentWorldSettings();
    PlayerRig* player = CreatePlayer(settings, grid.ChunkDimension.x * (grid.ChunksDrawDistance.x + 1) * 1.0f);
    AddTouchControls();
    auto* host = worldObject->AddComponent<CreativeModeHost>();
    host->_player = player->Dude;
    host->_router = AddGameStateRouter(player->Dude);
    host->_craft = Engine::GameObject::Create("CraftSystem")->AddComponent<Game::Crafting::CraftSystem>();
    host->_craft->Init(player->Dude);
    // The shop and the boosts, wired to the player as the mode controller wires its services.
    host->_shop = worldObject->AddComponent<Game::Shop::ShopSystem>();
    host->_shop->Init(player->Dude);
    auto* boosts = worldObject->AddComponent<Game::Shop::Creative::CreativeBoostSystem>();
    boosts->Init(player->Dude);
    GameScreens screens = CreateGameScreens(ScreensMode::Creative, *host, player->Inventory);
    static_cast<Game::UI::CreativeUIController*>(screens.Controller)->_boostSystem = boosts;

    Core::Worlds::WorldModel model;
    model.WorldName = "Creative";
    model.Seed = s_creativeSeed;
    model.BiomeTypeNumber = 0;
    // A new world starts at noon (the slots will keep their own time once saved).
    if (settings && settings->DayNightCycleData)
        model.TimeOfDay = settings->DayNightCycleData->CalculateDayTime(Core::Worlds::Data::DayPeriodType::Noon);
    if (settings) AddWorldEnvironment(*settings, *player, static_cast<float>(model.TimeOfDay), false);
    world->Load(grid, model, &player->transform());
    player->Dude->SetSpawnPosition(model.DudePosition);
    player->Dude->SetRespawnPosition(model.DudePosition);
    player->Dude->SetWorld(world, player->Eye);
}

}  // namespace Tolvarin::App
