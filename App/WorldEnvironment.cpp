/*
 * Builds the sky, edge fog, clouds and optional sea of a world scene as game objects and returns
 * pointers to the parts that other code drives. AddWorldEnvironment runs one helper per part; the
 * sky controller and the cloud spawner share a single cloud material. The forced start hour is
 * file-wide state that is read both when the sky is first set up and when the day is started
 * through the clock, so it has to be set before a scene is built. The last step splits the
 * camera's view distance by layer.
 */
#include "App/WorldEnvironment.h"

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "App/PlayerRig.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Core/Environment/CameraLayerCulling.h"
#include "Scripts/Core/Environment/FogController.h"
#include "Scripts/Core/Environment/OceanRenderer.h"
#include "Scripts/Core/Environment/PlaneMeshGenerator.h"
#include "Scripts/Core/Environment/SkyboxController.h"
#include "Scripts/Core/Environment/SkyboxSettingsData.h"
#include "Scripts/Core/Environment/WorldCloudSpawner.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Core/Worlds/Data/DayNightCycleData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Modes/IModeService.h"
#include "Scripts/Player/PlayerUnderwaterEffectData.h"

namespace Tolvarin::App {

namespace {

using namespace Core::Environment;

// Outlives any single scene, so every world built during the run starts at the same forced hour.
std::optional<float> s_startHours;

// Seconds into the day: the --time hour when given, else the world's saved time.
float StartSeconds(const Core::Worlds::Data::DayNightCycleData* cycle, int fallbackDuration, float savedTimeOfDay) {
    const int dayDuration = cycle ? cycle->DayDuration : fallbackDuration;
    // The forced hour is scaled to this world's day length: with a 1200 second day, hour 6 gives
    // 1200 * 6 / 24 = 300 seconds. The cast keeps the sum in floating point, so hours with a
    // fraction work too.
    return s_startHours ? static_cast<float>(dayDuration) * *s_startHours / 24.0f : savedTimeOfDay;
}

// Lets the mode controller use the sky as its clock without knowing the sky's type. The pointers
// are filled in after AddComponent and are not owned; until _sky is set, starting a day does
// nothing and the time reads 0.
class SkyDayClock : public Engine::Component, public Game::Modes::IDayClock {
public:
    SkyboxController* _sky = nullptr;
    const Core::Worlds::Data::DayNightCycleData* _cycle = nullptr;

    void StartDay(int timeOfDay) override {
        // Runs Init on the sky again, after the call in AddSky, now with the time the caller
        // passes. StartSeconds still prefers the forced hour, so a loaded time cannot displace it.
        if (_sky) _sky->Init(_cycle, StartSeconds(_cycle, _sky->DayDuration(), static_cast<float>(timeOfDay)));
    }
    int GetCurrentTimeOfDay() const override { return _sky ? _sky->GetCurrentTimeOfDay() : 0; }
};

// The sun's and moon's path: pointing straight down at angle 0 (noon), leant
// sideways so the noon sun stands off the zenith while it still rises and sets on
// the horizon at 06:00 and 18:00, turned so it sets ahead of a player facing +z.
glm::quat SkyPivotRotation() {
    // A quarter turn about x takes +z to -y, which is straight down.
    const glm::quat down = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    // Tips the downward direction 14 degrees sideways: (0, -1, 0) becomes about (0.24, -0.97, 0).
    const glm::quat lean = glm::angleAxis(glm::radians(14.0f), glm::vec3(0, 0, 1));
    const glm::quat turn = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0));
    // Quaternion products apply from right to left, so the order matters: down, then lean, then
    // turn. Turning last, about the vertical axis, changes the compass direction but not the
    // height of the sun.
    return turn * lean * down;
}
constexpr int CloudShapes = 5;
constexpr int OceanTiles = 9;
constexpr float OceanTileSize = 64.0f;
constexpr int OceanTileResolution = 16;

// A missing asset database and a failed load end the same way: the path is logged and the caller
// gets null, so building the scene goes on.
template <class T>
T* LoadAsset(const char* path) {
    auto* assets = Engine::AssetDatabase::Current();
    T* asset = assets ? assets->Load<T>(path) : nullptr;
    if (!asset) Engine::Log::Error(std::string("World environment: could not read ") + path);
    return asset;
}

std::shared_ptr<Engine::Material> NewMaterial(const char* shader, const char* name) {
    return std::make_shared<Engine::Material>(Engine::Shader::Find(shader), name);
}

// The Sky object is the pivot: the sun and moon are its children, so its rotation carries both
// lights. The controller's fields are filled before Init is called on it.
SkyboxController* AddSky(const Core::Worlds::Data::WorldSettingsData& settings, float savedTimeOfDay,
                         std::shared_ptr<Engine::Material> cloudMaterial) {
    auto skyMaterial = NewMaterial("Sky", "Sky");
    // Has to come before the std::move below, which leaves skyMaterial empty. The render settings
    // and the controller then refer to the same material.
    Engine::RenderSettings::SetSkybox(skyMaterial);
    Engine::RenderSettings::SetFog(true);

    Engine::GameObject* sky = Engine::GameObject::Create("Sky");
    sky->transform().SetRotation(SkyPivotRotation());
    auto* sun = Engine::GameObject::Create("Sun", &sky->transform())->AddComponent<Engine::Light>();
    auto* moon = Engine::GameObject::Create("Moon", &sky->transform())->AddComponent<Engine::Light>();
    auto* controller = sky->AddComponent<SkyboxController>();
    controller->_data = LoadAsset<SkyboxSettingsData>(SkyboxSettingsData::AssetPath);
    controller->_underwaterEffectData = LoadAsset<Player::PlayerUnderwaterEffectData>(Player::PlayerUnderwaterEffectData::AssetPath);
    controller->_sunLight = sun;
    controller->_moonLight = moon;
    controller->_skyMat = std::move(skyMaterial);
    controller->_cloudMat = std::move(cloudMaterial);
    const auto* cycle = settings.DayNightCycleData;
    // Without cycle data the controller's own _dayDuration serves as the day length for the forced
    // hour.
    controller->Init(cycle, StartSeconds(cycle, controller->_dayDuration, savedTimeOfDay));
    return controller;
}

// Puts a box of fog walls at the centre of the respawn bounds. The box keeps its unit size here;
// the controller receives its transform and renderer, along with the player's transform to follow.
void AddEdgeFog(const Core::Worlds::Data::WorldSettingsData& settings, PlayerRig& player) {
    Engine::GameObject* edge = Engine::GameObject::Create("EdgeFog");
    edge->transform().SetPosition(glm::vec3(settings.RespawnBounds().center));
    // Only the four walls: a lid and a floor would lay fog over the sky and the sea.
    auto mesh = std::make_shared<Engine::Mesh>("EdgeFogBox");
    // One unit on a side and centred on the origin, so a scale on the transform equals the box's
    // full size.
    Engine::Primitives::Box(*mesh, glm::vec3(-0.5f), glm::vec3(0.5f));
    std::vector<std::uint32_t> walls;
    const auto& box = mesh->GetTriangles();
    // Collects the kept triangles in a separate list, because box refers to the mesh's own indices
    // and must not change during the loop.
    for (std::size_t i = 0; i + 2 < box.size(); i += 3) {
        // The first corner's normal stands for the whole triangle, as the corners of a flat box
        // face share one. Its y is 1 or -1 on the lid and floor and 0 on the walls, so 0.5
        // separates them.
        if (std::fabs(mesh->normals()[box[i]].y) > 0.5f) continue;
        walls.insert(walls.end(), {box[i], box[i + 1], box[i + 2]});
    }
    mesh->SetTriangles(std::span<const std::uint32_t>(walls));
    edge->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = edge->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(NewMaterial("EdgeFog", "EdgeFog"));
    auto* fog = edge->AddComponent<FogController>();
    fog->_syncTransform = &player.transform();
    fog->_edgeTransform = &edge->transform();
    fog->_edgeRenderer = renderer;
}

WorldCloudSpawner* AddClouds(const Core::Worlds::Data::WorldSettingsData& settings, std::shared_ptr<Engine::Material> material) {
    Engine::GameObject* go = Engine::GameObject::Create("Clouds");
    const glm::vec3 centre(settings.WorldCentre());
    // Only x and z follow the world's centre; the height of the clouds is given by the bounds
    // below.
    go->transform().SetPosition({centre.x, 0.0f, centre.z});
    auto* clouds = go->AddComponent<WorldCloudSpawner>();
    for (int i = 0; i < CloudShapes; ++i) {
        auto mesh = std::make_shared<Engine::Mesh>("Cloud");
        // The seeds are fixed at 17, 48, 79, 110 and 141, so each shape has its own seed and it
        // stays the same from run to run.
        WorldCloudSpawner::BuildCloudMesh(*mesh, 17u + static_cast<unsigned>(i) * 31u);
        clouds->_cloudMeshes.push_back(std::move(mesh));
    }
    clouds->_cloudMaterial = std::move(material);
    clouds->_cloudLayer = Core::GameLayers::Clouds;
    clouds->_speed = 1.5f;
    clouds->_cloudScaleRange = {2.0f, 4.5f};
    // Above the tallest build, wide enough to fill the sky out to the far plane.
    const float height = static_cast<float>(settings.WorldSize().y) + 12.0f;
    // Read as full sizes, the sides of 2 * 560 = 1120 reach 560 each way. In a world 64 high the
    // middle lies at 76, and the 24 unit thickness puts the lower face at 64, level with the
    // world's top.
    clouds->_cloudBounds = Engine::Bounds(glm::vec3(0.0f, height, 0.0f), glm::vec3(2.0f * SkyFarPlane, 24.0f, 2.0f * SkyFarPlane));
    return clouds;
}

OceanRenderer* AddSea(const Core::Worlds::Data::WorldSettingsData& settings, PlayerRig& player) {
    Engine::GameObject* go = Engine::GameObject::Create("Ocean");
    const glm::vec3 p = player.transform().position();
    // A hair under the water line, so a block top at the line is not drowned.
    go->transform().SetPosition({p.x, static_cast<float>(settings.WaterHeight()) - 0.1f, p.z});
    go->SetLayer(Core::GameLayers::Water);
    go->AddComponent<OceanController>();
    auto* ocean = go->AddComponent<OceanRenderer>();
    ocean->_grid.GridSize = {OceanTiles, OceanTiles};
    ocean->_grid.ChunkSize = OceanTileSize;
    ocean->_recalculateInUpdate = true;  // the ground moves the sea after the player
    auto tile = std::make_shared<Engine::Mesh>("OceanTile");
    // The pivot of 0.5, 0.5 centres the tile on its origin. This one mesh serves the whole grid
    // through instancing.
    PlaneMeshGenerator::Build(*tile, OceanTileSize, OceanTileResolution, {0.5f, 0.5f});
    ocean->_renderer.Mesh = std::move(tile);
    ocean->_renderer.Material = NewMaterial("Water", "Water");
    ocean->_renderer.Layer = Core::GameLayers::Water;
    ocean->_renderer.DrawInstanced = true;
    return ocean;
}

// Lengthens the camera's view for the sea and clouds while the other layers keep the old draw
// distance. A rig without an eye camera is left alone.
void CullByLayer(PlayerRig& player) {
    if (!player.Eye) return;
    auto* culling = player.Eye->gameObject()->AddComponent<CameraLayerCulling>();
    culling->_camera = player.Eye;
    // Must read the far plane before it is raised below. If it was 160, the other layers still end
    // at 160 while the camera itself sees to 560.
    culling->_distances.fill(player.Eye->farClipPlane());
    // Zero stands for no limit of the layer's own, so water and clouds run on to the camera's far
    // plane.
    culling->_distances[Core::GameLayers::Water] = 0.0f;
    culling->_distances[Core::GameLayers::Clouds] = 0.0f;
    player.Eye->SetFarClipPlane(SkyFarPlane);
    // Comes last, once the distances and the new far plane are both in place.
    culling->SetupCullings();
}

}  // namespace

void SetStartTimeOfDay(std::optional<float> hours) { s_startHours = hours; }
std::optional<float> StartTimeOfDay() { return s_startHours; }

WorldEnvironment AddWorldEnvironment(const Core::Worlds::Data::WorldSettingsData& settings, PlayerRig& player,
                                     float savedTimeOfDay, bool withSea) {
    WorldEnvironment env;
    auto cloudMaterial = NewMaterial("Cloud", "Clouds");
    // Passes a copy of the material pointer; the move into AddClouds must stay after this call, or
    // the sky would get an empty pointer.
    env.Sky = AddSky(settings, savedTimeOfDay, cloudMaterial);
    // The clock sits on the sky's own object, next to the controller it points to.
    auto* clock = env.Sky->gameObject()->AddComponent<SkyDayClock>();
    clock->_sky = env.Sky;
    clock->_cycle = settings.DayNightCycleData;
    env.DayClock = clock;
    AddEdgeFog(settings, player);
    env.Clouds = AddClouds(settings, std::move(cloudMaterial));
    if (withSea) env.Ocean = AddSea(settings, player);
    CullByLayer(player);
    return env;
}

}  // namespace Tolvarin::App
