// The environment's share of a frame: the sky controller, the 9 x 9 ocean tiles and
// the 20 clouds, updated and submitted to the null renderer (goal: 0.3 ms together).
#include <benchmark/benchmark.h>

#include <memory>

#include "App/PlayerRig.h"
#include "App/WorldEnvironment.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Files.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/NullRenderer.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"

namespace {

// Times one runtime step plus one rendered frame while the eye camera turns on the spot. The
// player object carries a rig whose Eye camera must be set before the environment is added, since
// AddWorldEnvironment takes the rig. One step and one frame run untimed first, so start-up work
// stays out of the measurement. The asset database, render settings and paths are process-wide
// state, so the teardown order at the end matters.
void BM_SkyOceanCloudsFrame(benchmark::State& state) {
    Engine::AssetDatabase assets(TOLVARIN_DEFAULT_ASSETS_DIR "/Data");
    Engine::Paths::SetAssetsPath(TOLVARIN_DEFAULT_ASSETS_DIR);
    // This block ends the lives of the renderer and the runtime while the asset database is still
    // current.
    Engine::AssetDatabase::SetCurrent(&assets);
    {
        Engine::Runtime runtime(1.0 / 60.0);
        auto renderer = Engine::CreateNullRenderer();
        const auto* settings = assets.Load<Tolvarin::Core::Worlds::Data::WorldSettingsData>("World/SurvivalWorldSettings.json");
        // A stand-in for the player: a rig with only its eye camera.
        Engine::GameObject* player = Engine::GameObject::Create("Player");
        player->transform().SetPosition({208.0f, 8.0f, 208.0f});
        auto* rig = player->AddComponent<Tolvarin::App::PlayerRig>();
        Engine::GameObject* eye = Engine::GameObject::Create("Eye", &player->transform());
        eye->transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        rig->Eye = eye->AddComponent<Engine::Camera>();
        rig->Eye->SetFarClipPlane(176.0f);
        Tolvarin::App::AddWorldEnvironment(*settings, *rig, 1800.0f, true);
        runtime.Step();
        Engine::RenderPipeline::RenderFrame(*renderer, 1280, 720);
        float yaw = 0.0f;
        for (auto _ : state) {
            // One degree per iteration gives culling a new view each time. The pitch stays at 10
            // degrees, and the parent player does not turn.
            eye->transform().SetLocalEulerAngles({10.0f, yaw, 0.0f});
            yaw += 1.0f;
            runtime.Step();
            Engine::RenderPipeline::RenderFrame(*renderer, 1280, 720);
        }
        // Taken from the last frame rendered, so it is one view's draw count and not an average.
        state.counters["drawn"] = renderer->lastFrame().drawCalls;
        runtime.Shutdown();
    }
    Engine::RenderSettings::Reset();
    // assets is a local, so the global pointer to it must be cleared before the function returns.
    Engine::AssetDatabase::SetCurrent(nullptr);
}
BENCHMARK(BM_SkyOceanCloudsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
