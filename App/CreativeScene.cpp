// Scene 2, the creative world: terrain generated from a seed with the creative
// ground, the world streaming around the player at the spawn point, under the
// day/night sky with its clouds.
#include <memory>

#include "App/CreativeSettings.h"
#include "App/PlayHud.h"
#include "App/PlayerRig.h"
#include "App/Scenes.h"
#include "App/TouchControls.h"
#include "App/WorldEnvironment.h"
#include "App/WorldSceneParts.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Log.h"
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
#include "Scripts/Game/Generation/CreativeWorldGenerator.h"
#include "Scripts/Game/Hub/GameHub.h"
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

void SetCreativeSeed(int seed) { s_creativeSeed = seed; }

void BuildCreativeScene() {
    Game::GameHub* hub = Game::GameHub::One();
    Engine::AssetDatabase* assets = Engine::AssetDatabase::Current();
    Core::Worlds::WorldGrid grid;
    const Core::Worlds::Data::AllBiomesData* biomes = nullptr;
    if (!hub || !assets || !hub->AllItems || !TryGetWorldSettings(grid, biomes)) {
        std::string why = assets && !assets->lastError().empty() ? assets->lastError()
                                                                 : "the hub, its world settings, biomes or items are missing";
        Engine::Runtime::Get().FailScene("The creative world cannot be built: " + why);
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
    AddGameStateRouter(player->Dude);
    CreatePlayHud(player->Dude);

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
