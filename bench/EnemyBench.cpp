// The enemies' share of a frame: 30 of them (ten boars and ten golems on rolling
// terrain, ten sharks over it) stepping their state machines, ballistics, ground
// spheres, obstacle rays and reach spheres around a player they chase and attack.
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/ISolidCellSource.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Core/Enemies/BaseEnemyEntity.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/GameLayers.h"
#include "Tests/Support/NullDudePlayer.h"

namespace {

namespace fs = std::filesystem;
using Tolvarin::Core::Enemies::EnemyData;

// Rolling hills with one-block steps, 64 x 24 x 64 cells.
class Hills : public Engine::ISolidCellSource {
public:
    static constexpr int Size = 64, Height = 24;
    static int Top(int x, int z) { return 8 + static_cast<int>(2.0 * std::sin(x * 0.3) + 2.0 * std::cos(z * 0.25)); }
    bool IsSolidCell(const glm::ivec3& c) const override {
        if (c.x < 0 || c.y < 0 || c.z < 0 || c.x >= Size || c.y >= Height || c.z >= Size) return false;
        return c.y <= Top(c.x, c.z);
    }
    bool TryGetCellRange(glm::ivec3& mn, glm::ivec3& mx) const override {
        mn = glm::ivec3(0);
        mx = glm::ivec3(Size - 1, Height - 1, Size - 1);
        return true;
    }
};

// A player the enemies see and hit; it stands still and takes nothing.
class Target : public Engine::Component, public TestSupport::NullDudePlayer {
public:
    glm::vec3 Position() const override { return transform().position(); }

protected:
    Engine::GameObject* DudeObject() const override { return gameObject(); }
};

struct Arena {
    std::unique_ptr<Engine::AssetDatabase> assets;
    std::unique_ptr<Engine::Runtime> runtime;
    Hills hills;

    explicit Arena(int perKind) {
        Engine::Log::SetEchoToStderr(false);
        assets = std::make_unique<Engine::AssetDatabase>(fs::path(Engine::Paths::AssetsPath()) / "Data");
        Engine::AssetDatabase::SetCurrent(assets.get());
        runtime = std::make_unique<Engine::Runtime>(1.0 / 60.0);
        Engine::PhysicsWorld::Current().AddCellSource(&hills, Tolvarin::Core::GameLayers::Ground);
        auto* player = Engine::GameObject::Create("Player");
        player->transform().SetPosition({32.5f, static_cast<float>(Hills::Top(32, 32) + 1), 32.5f});
        player->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
        player->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        player->AddComponent<Target>();
        const Engine::Bounds box(glm::vec3(32, 12, 32), glm::vec3(64, 24, 64));
        int placed = 0;
        for (const char* kind : {"Boar", "Golem", "Shark"}) {
            const auto* data = assets->Load<EnemyData>(std::string("Enemies/") + kind + ".json");
            const bool shark = data->Type == Tolvarin::Core::Enemies::EnemyType::Aquatic;
            for (int i = 0; i < perKind; ++i, ++placed) {
                // A ring around the player, near enough that most of them chase it.
                const float a = 6.2832f * static_cast<float>(placed) / static_cast<float>(3 * perKind);
                const int x = 32 + static_cast<int>(std::round(7.0f * std::cos(a)));
                const int z = 32 + static_cast<int>(std::round(7.0f * std::sin(a)));
                auto* go = Engine::Prefabs::Instantiate(data->EnemyTemplate);
                auto* enemy = go->GetComponent<Tolvarin::Core::Enemies::BaseEnemyEntity>();
                const float water = shark ? static_cast<float>(Hills::Height) : -10.0f;
                enemy->Init(data, glm::vec3(x, shark ? water : static_cast<float>(Hills::Top(x, z) + 1), z), water, box);
            }
        }
        // Past the golems' waking and into the fight.
        for (int i = 0; i < 60 * 6; ++i) runtime->Step();
    }
    ~Arena() {
        runtime.reset();
        Engine::AssetDatabase::SetCurrent(nullptr);
    }
};

// Arg: enemies of each kind (0: the same frame without enemies, the baseline).
void BM_EnemyFrame(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    for (auto _ : state) arena.runtime->Step();
}
BENCHMARK(BM_EnemyFrame)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
