// The cost of the physics the player leans on every frame: one capsule move over
// bumpy terrain, a 4-unit ray into it, and the ground-sphere check.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/ISolidCellSource.h"
#include "Engine/Physics/Physics.h"

namespace {

// A 64 x 32 x 64 block of terrain with rolling hills and one-block steps.
class Terrain : public Engine::ISolidCellSource {
public:
    static constexpr int Size = 64, Height = 32;
    Terrain() : _solid(static_cast<std::size_t>(Size * Height * Size), 0) {
        for (int x = 0; x < Size; ++x)
            for (int z = 0; z < Size; ++z) {
                int top = 8 + static_cast<int>(3.0 * std::sin(x * 0.3) + 2.0 * std::cos(z * 0.25));
                for (int y = 0; y <= top; ++y) _solid[Index(x, y, z)] = 1;
            }
    }
    bool IsSolidCell(const glm::ivec3& c) const override {
        if (c.x < 0 || c.y < 0 || c.z < 0 || c.x >= Size || c.y >= Height || c.z >= Size) return false;
        return _solid[Index(c.x, c.y, c.z)] != 0;
    }
    bool TryGetCellRange(glm::ivec3& mn, glm::ivec3& mx) const override {
        mn = glm::ivec3(0);
        mx = glm::ivec3(Size - 1, Height - 1, Size - 1);
        return true;
    }

private:
    static std::size_t Index(int x, int y, int z) { return static_cast<std::size_t>(x + Size * (y + Height * z)); }
    std::vector<unsigned char> _solid;
};

struct Scene {
    Engine::Runtime runtime{1.0 / 60.0};
    Terrain terrain;
    Engine::CharacterController* player = nullptr;
    Scene() {
        Engine::PhysicsWorld::Current().AddCellSource(&terrain, 8);
        auto* go = Engine::GameObject::Create("Player");
        go->transform().SetPosition({32.5f, 16.0f, 32.5f});
        player = go->AddComponent<Engine::CharacterController>();
        player->SetHeight(1.8f);
        player->SetRadius(0.3f);
        player->SetCenter({0.0f, 0.9f, 0.0f});
        player->SetSkinWidth(0.02f);
        runtime.Step();
        for (int i = 0; i < 60; ++i) player->Move({0.0f, -0.2f, 0.0f});  // settle on the ground
    }
    ~Scene() { Engine::PhysicsWorld::Current().RemoveCellSource(&terrain); }
};

// Walking at 4 units per second at 60 frames, turning slowly so it meets hills and walls.
void BM_PhysicsMoveOverTerrain(benchmark::State& state) {
    Scene scene;
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.01f;
        glm::vec3 motion(std::cos(angle) * 4.0f / 60.0f, -2.0f / 60.0f, std::sin(angle) * 4.0f / 60.0f);
        benchmark::DoNotOptimize(scene.player->Move(motion));
        glm::vec3 p = scene.player->transform().position();
        if (p.x < 8 || p.x > 56 || p.z < 8 || p.z > 56) scene.player->transform().SetPosition({32.5f, 16.0f, 32.5f});
    }
}
BENCHMARK(BM_PhysicsMoveOverTerrain)->Unit(benchmark::kMicrosecond);

// A 4-unit ray from eye height, looking down and ahead into the terrain.
void BM_PhysicsRay4(benchmark::State& state) {
    Scene scene;
    glm::vec3 eye = scene.player->transform().position() + glm::vec3(0.0f, 1.6f, 0.0f);
    float angle = 0.0f;
    Engine::RaycastHit hit;
    for (auto _ : state) {
        angle += 0.05f;
        glm::vec3 dir = glm::normalize(glm::vec3(std::cos(angle), -0.5f, std::sin(angle)));
        benchmark::DoNotOptimize(Engine::Physics::Raycast(eye, dir, hit, 4.0f));
    }
}
BENCHMARK(BM_PhysicsRay4)->Unit(benchmark::kMicrosecond);

// The walking ground check: a sphere of 0.5 just above the feet.
void BM_PhysicsGroundCheck(benchmark::State& state) {
    Scene scene;
    glm::vec3 p = scene.player->transform().position() + glm::vec3(0.0f, 0.14f, 0.0f);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Physics::CheckSphere(p, 0.5f, 1 << 8));
}
BENCHMARK(BM_PhysicsGroundCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
