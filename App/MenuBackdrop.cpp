/*
 * Builds a small live world and moves a camera round it. AddMenuBackdrop creates one object whose
 * component starts the Build coroutine; that makes the island, camera and environment, then loads
 * the world around the camera. _pivot links the two halves: it is null until Build has made the
 * camera, and Update does nothing before then. If the hub, its settings, its items or the default
 * island is missing, Build ends early and no view appears.
 */
#include "App/MenuBackdrop.h"

#include <cmath>
#include <map>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "App/PlayerRig.h"
#include "App/WorldEnvironment.h"
#include "App/WorldSceneParts.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/Environment/OceanRenderer.h"
#include "Scripts/Core/Worlds/Data/DayNightCycleData.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldGrid.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Worlds/SurvivalWorldGenerator.h"
#include "Scripts/Game/Worlds/SurvivalWorldGround.h"

namespace Tolvarin::App {

namespace {

// Mid-morning: a bright sky over the island.
constexpr float BackdropHour = 10.5f;
constexpr float OrbitRadius = 56.0f, OrbitHeight = 22.0f, OrbitDegreesPerSecond = 2.5f;
constexpr int FramesBeforeBuilding = 2;

class MenuBackdrop final : public Engine::Component {
protected:
    void Start() override { StartTask(Build()); }

    // One turn takes 360 / 2.5 = 144 seconds. Unscaled time keeps the camera moving when the game
    // clock is slowed or stopped.
    void Update() override {
        if (!_pivot) return;
        _angle += OrbitDegreesPerSecond * Engine::Time::unscaledDeltaTime();
        const float a = glm::radians(_angle);
        // Angle 0 puts the eye 56 units towards -Z from the centre and 22 above it. The view tilts
        // down by about 21 degrees at every angle, so it is never parallel to the up vector, which
        // quatLookAtLH needs.
        const glm::vec3 eye = _centre + glm::vec3(std::sin(a) * OrbitRadius, OrbitHeight, -std::cos(a) * OrbitRadius);
        _pivot->SetPosition(eye);
        const glm::vec3 forward = glm::normalize(_centre - eye);
        // Left-handed, Y up: look along +Z turned to face the centre.
        _pivot->SetRotation(glm::quatLookAtLH(forward, glm::vec3(0.0f, 1.0f, 0.0f)));
    }

private:
    Engine::Task Build() {
        for (int i = 0; i < FramesBeforeBuilding; ++i) co_await Engine::NextFrame{};
        Game::GameHub* hub = Game::GameHub::One();
        auto* state = hub ? hub->SurvivalWorldState() : nullptr;
        const auto* settings = hub ? hub->WorldSettings() : nullptr;
        if (!state || !settings || !hub->AllItems) co_return;
        const auto islands = state->GeAllIslands();
        auto it = islands.find(state->GetDefaultIslandName());
        if (it == islands.end() || !it->second) co_return;
        const Core::Worlds::Data::IslandData& island = *it->second;

        Engine::GameObject* worldObject = Engine::GameObject::Create("MenuIsland");
        auto* ground = worldObject->AddComponent<Game::Worlds::SurvivalWorldGround>();
        auto* generator = worldObject->AddComponent<Game::Worlds::SurvivalWorldGenerator>();
        auto* world = worldObject->AddComponent<Core::Worlds::World>();
        generator->_world = world;
        world->SetItems(hub->AllItems);
        world->SetBlockSettings(hub->BlockSettings);
        world->SetChunkMaterials(ChunkMaterials());

        const Core::Worlds::WorldGrid grid(*settings);
        _centre = glm::vec3(settings->WorldCentre());
        _centre.y = static_cast<float>(settings->WaterHeight()) + 4.0f;
        Engine::GameObject* view = Engine::GameObject::Create("MenuCamera");
        auto* camera = view->AddComponent<Engine::Camera>();
        // Reaches one chunk past the draw distance: chunks 16 wide and a distance of 8 would give
        // 16 * 9 = 144.
        camera->SetFarClipPlane(grid.ChunkDimension.x * (grid.ChunksDrawDistance.x + 1) * 1.0f);
        auto* rig = view->AddComponent<PlayerRig>();
        rig->Eye = camera;
        _pivot = &view->transform();
        // Moves the camera onto its orbit at once, near 35 degrees, so the world loads around that
        // position and not around the origin.
        Update();

        // The hour is scaled to the length of the cycle: with the 3600 fallback, 10.5 gives 3600 *
        // 10.5 / 24 = 1575.
        const int day = settings->DayNightCycleData ? settings->DayNightCycleData->DayDuration : 3600;
        const WorldEnvironment environment =
            AddWorldEnvironment(*settings, *rig, static_cast<float>(day) * BackdropHour / 24.0f, true);
        ground->_oceanTransform = environment.Ocean ? &environment.Ocean->transform() : nullptr;

        Core::Worlds::WorldModel model(island, 0);
        world->Load(grid, model, _pivot);
        // Set last, so the state report shows an empty name until Load has been called.
        _island = island.WorldName;
    }

    Engine::Transform* _pivot = nullptr;
    glm::vec3 _centre{0.0f};
    float _angle = 35.0f;
    std::string _island;

public:
    void Awake() override {
        _report = Engine::StateReport::Add("menuBackdrop", [this] { return nlohmann::json{{"island", _island}}; });
    }

private:
    Engine::Subscription _report;
};

}  // namespace

void AddMenuBackdrop() { Engine::GameObject::Create("MenuBackdrop")->AddComponent<MenuBackdrop>(); }

}  // namespace Tolvarin::App
