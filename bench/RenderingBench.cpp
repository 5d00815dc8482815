// The cost of drawing a world of chunks: 4,000 chunk-sized meshes (16 x 16 cells of
// terrain surface each) spread around the camera, frustum culled with a layer cull
// distance. On the null renderer this is the CPU cost of culling and submitting; in
// a window at 1280 x 720 (under Xvfb with Mesa's software GL) it gives frames per second.
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Backend.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Texture.h"

namespace {

using namespace Engine;

// Builds one fixed world of chunk meshes and times whole frames of it through
// RenderPipeline::RenderFrame, once with the null renderer and once with a GLES3 renderer in an
// SDL window. Both benchmarks take their scene from BuildChunkWorld and turn the camera a little
// each iteration, so the set of chunks in view keeps changing. The runtime is created before the
// scene, and a run that reaches its end shuts it down and resets the global render settings.
constexpr int ChunkCount = 4000;
constexpr int GridX = 64;  // 64 x 63 chunks of 16 cells, the camera in the middle
constexpr int ChunkSize = 16;

// One chunk's surface: a top face per column at a height that rolls across the world.
std::shared_ptr<Mesh> ChunkMesh(int cx, int cz, const glm::vec4& tile) {
    auto mesh = std::make_shared<Mesh>("chunk");
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> tris;
    v.reserve(ChunkSize * ChunkSize * 4);
    for (int z = 0; z < ChunkSize; ++z) {
        for (int x = 0; x < ChunkSize; ++x) {
            // World coordinates go straight into the vertices, so the chunk objects are never
            // moved from their default position and the height wave continues across chunk
            // borders.
            const float wx = static_cast<float>(cx * ChunkSize + x), wz = static_cast<float>(cz * ChunkSize + z);
            // Floored to whole steps between -2 and 10; the column at 0, 0 gets 4 + 0 + 3 = 7. No
            // side faces fill the steps.
            const float h = std::floor(4.0f + 3.0f * std::sin(wx * 0.07f) + 3.0f * std::cos(wz * 0.05f));
            auto base = static_cast<std::uint32_t>(v.size());
            // Bit 1 of c picks the x side and bit 0 the z side, so corners 0 to 3 are (0,0),
            // (0,1), (1,0) and (1,1).
            for (int c = 0; c < 4; ++c) {
                const float dx = (c & 2) ? 1.0f : 0.0f, dz = (c & 1) ? 1.0f : 0.0f;
                v.push_back({wx + dx, h, wz + dz});
                n.push_back({0, 1, 0});
                uv.push_back({dx ? tile.z : tile.x, dz ? tile.w : tile.y});
            }
            // Two triangles sharing the edge 1-2, both wound the same way; base shifts them to
            // this column's four vertices.
            for (std::uint32_t k : {0u, 1u, 2u, 2u, 1u, 3u}) tris.push_back(base + k);
        }
    }
    mesh->SetVertices(v);
    mesh->SetNormals(n);
    mesh->SetUVs(uv);
    mesh->SetTriangles(tris);
    return mesh;
}

struct ChunkWorld {
    Camera* camera = nullptr;
    std::shared_ptr<Material> material;
};

ChunkWorld BuildChunkWorld() {
    ChunkWorld w;
    w.material = std::make_shared<Material>(Shader::Find("Lit"), "Blocks");
    w.material->SetMainTexture(Texture2D::LoadAsset("Textures/blocks_atlas.png"));
    const glm::vec4 grass = Primitives::AtlasTile(0, 8);
    // Rounded up so the last, partial row counts: (4000 + 63) / 64 = 63 rows, the last holding 32
    // chunks.
    const int gridZ = (ChunkCount + GridX - 1) / GridX;
    for (int i = 0; i < ChunkCount; ++i) {
        const int cx = i % GridX - GridX / 2, cz = i / GridX - gridZ / 2;
        auto* go = GameObject::Create("Chunk");
        go->SetLayer(8);
        // Each chunk gets a mesh of its own, while the one material is shared by all of them.
        go->AddComponent<MeshFilter>()->SetSharedMesh(ChunkMesh(cx, cz, grass));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(w.material);
    }
    auto* camObject = GameObject::Create("Main Camera");
    camObject->transform().SetPosition({0, 20, 0});
    camObject->transform().SetEulerAngles({20, 30, 0});
    w.camera = camObject->AddComponent<Camera>();
    w.camera->SetFarClipPlane(160.0f);
    std::array<float, Camera::LayerCount> cull{};
    // Index 8 is the layer given to the chunks above. The distance equals the fog's end, and the
    // background takes the fog colour, so the two figures should change together.
    cull[8] = 140.0f;
    w.camera->SetLayerCullDistances(cull);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogStartDistance(60.0f);
    RenderSettings::SetFogEndDistance(140.0f);
    w.camera->SetClearFlags(CameraClearFlags::SolidColor);
    w.camera->SetBackgroundColor(RenderSettings::fogColor());
    return w;
}

// Reports the last frame drawn, not an average, so the figures depend on where the camera ended
// up.
void SetCounters(benchmark::State& state, const Renderer& renderer) {
    const RenderStats& s = renderer.lastFrame();
    state.counters["drawn"] = s.drawCalls;
    state.counters["culled"] = s.culled;
    state.counters["triangles"] = static_cast<double>(s.triangles);
}

void BM_SubmitChunksNullRenderer(benchmark::State& state) {
    Runtime runtime(1.0 / 60.0);
    auto renderer = CreateNullRenderer();
    ChunkWorld world = BuildChunkWorld();
    RenderPipeline::RenderFrame(*renderer, 1280, 720);  // first uploads out of the way
    float yaw = 0.0f;
    for (auto _ : state) {
        world.camera->transform().SetEulerAngles({20, yaw, 0});
        yaw += 1.0f;
        RenderPipeline::RenderFrame(*renderer, 1280, 720);
    }
    SetCounters(state, *renderer);
    // Called explicitly while the renderer still exists; left to the destructors, the renderer
    // would go first.
    runtime.Shutdown();
    RenderSettings::Reset();
}
BENCHMARK(BM_SubmitChunksNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_ChunkFramesSoftwareGl(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1");
        return;
    }
    auto backend = CreateSdlBackend();
    std::string error;
    BackendOptions options;
    options.width = 1280;
    options.height = 720;
    if (!backend->Init(options, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // With vertical sync on, Present could wait for the display and cap the frame rate being
    // measured.
    backend->SetVSync(false);
    {
        // The inner scope destroys the renderer and the runtime before the backend they run on.
        Runtime runtime(1.0 / 60.0);
        auto renderer = CreateGles3Renderer(error);
        if (!renderer) {
            state.SkipWithError(error.c_str());
            return;
        }
        ChunkWorld world = BuildChunkWorld();
        float yaw = 0.0f;
        for (auto _ : state) {
            world.camera->transform().SetEulerAngles({20, yaw, 0});
            yaw += 1.0f;
            RenderPipeline::RenderFrame(*renderer, Screen::width(), Screen::height());
            backend->Present();
        }
        // A rate divides the frames by the elapsed time, here wall time because of UseRealTime: 90
        // frames in 3 seconds give 30.
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        SetCounters(state, *renderer);
        runtime.Shutdown();
        RenderSettings::Reset();
    }
}
BENCHMARK(BM_ChunkFramesSoftwareGl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
