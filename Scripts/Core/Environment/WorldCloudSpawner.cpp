/*
 * Creates a fixed set of cloud objects under the spawner and recycles them instead of spawning
 * more. Generate places each one at random in the box, Update drifts them in local space, and a
 * cloud found outside is put back on one face. Both go through Restyle for the mesh and scale.
 * BuildCloudMesh stands apart: it draws from its own seeded generator, not the shared one.
 */
#include "Scripts/Core/Environment/WorldCloudSpawner.h"

#include <random>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Scripts/Core/Utils/MorlRandom.h"

namespace Tolvarin::Core::Environment {

using Vastel::Common::Utils::MorlRandom;

namespace {

glm::vec3 RandomPointIn(const Engine::Bounds& box) {
    const glm::vec3 lo = box.min(), hi = box.max();
    return {MorlRandom::Float(lo.x, hi.x), MorlRandom::Float(lo.y, hi.y), MorlRandom::Float(lo.z, hi.z)};
}

}  // namespace

void WorldCloudSpawner::BuildCloudMesh(Engine::Mesh& mesh, unsigned seed) {
    // A wide base slab with a few puffs on top, all merged into one mesh.
    std::mt19937 random(seed);
    // Every draw advances the one generator, so reordering or adding draws changes the shape that
    // a given seed produces.
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<std::pair<glm::vec3, glm::vec3>> boxes;
    const float length = uniform(12.0f, 20.0f), width = uniform(7.0f, 11.0f);
    boxes.push_back({{-length / 2, 0.0f, -width / 2}, {length / 2, 1.6f, width / 2}});
    // The remainder is 0 to 2, which gives 2 to 4 puffs.
    const int puffs = 2 + static_cast<int>(random() % 3);
    for (int i = 0; i < puffs; ++i) {
        // Centres keep 3 units from the ends and 2 from the sides. With half sizes up to 4.5 and
        // 3, a puff can overhang the slab by at most 1.5 and 1.
        const float cx = uniform(-length / 2 + 3, length / 2 - 3), cz = uniform(-width / 2 + 2, width / 2 - 2);
        const float hx = uniform(2.0f, 4.5f), hz = uniform(1.5f, 3.0f), h = uniform(2.4f, 4.0f);
        // Puffs start at 0.6, inside the slab that reaches 1.6, so no gap shows; the lowest top,
        // 2.4, still stands 0.8 above it.
        boxes.push_back({{cx - hx, 0.6f, cz - hz}, {cx + hx, h, cz + hz}});
    }
    std::vector<glm::vec3> vertices, normals;
    std::vector<std::uint32_t> triangles;
    Engine::Mesh box;
    for (const auto& [lo, hi] : boxes) {
        Engine::Primitives::Box(box, lo, hi);
        // Must be taken before the insert: each box numbers its vertices from 0, so if 24 are
        // already stored, its index 0 has to become 24.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), box.vertices().begin(), box.vertices().end());
        normals.insert(normals.end(), box.normals().begin(), box.normals().end());
        for (std::uint32_t index : box.GetTriangles()) triangles.push_back(base + index);
    }
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetTriangles(std::span<const std::uint32_t>(triangles));
}

void WorldCloudSpawner::OnEnable() {
    // The callback holds this component's pointer, so the token is kept in _stateReport and
    // released in OnDisable.
    _stateReport = Engine::StateReport::Add("clouds", [this] {
        const Engine::Color c = _cloudMaterial ? _cloudMaterial->GetColor("_BaseColor") : Engine::Color::White();
        return nlohmann::json{{"count", _clouds.size()}, {"color", {c.r, c.g, c.b}}};
    });
}

void WorldCloudSpawner::Generate() {
    for (int i = 0; i < _defaultCloudCount; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Cloud", &transform());
        go->SetLayer(_cloudLayer);
        auto* filter = go->AddComponent<Engine::MeshFilter>();
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(_cloudMaterial);
        go->transform().SetLocalPosition(RandomPointIn(_cloudBounds));
        Restyle(*filter);
        _clouds.push_back(filter);
    }
}

void WorldCloudSpawner::Restyle(Engine::MeshFilter& cloud) {
    // With no meshes listed the cloud keeps the mesh it has and only its scale changes.
    if (!_cloudMeshes.empty()) cloud.SetSharedMesh(_cloudMeshes[static_cast<std::size_t>(MorlRandom::Index(static_cast<int>(_cloudMeshes.size())))]);
    cloud.transform().SetLocalScale(glm::vec3(MorlRandom::FloatRange(_cloudScaleRange)));
}

void WorldCloudSpawner::DebugGenerate() {
    for (Engine::MeshFilter* cloud : _clouds) Engine::DestroyImmediate(cloud->gameObject());
    // The list holds plain pointers to components just destroyed, so it must be emptied before
    // Generate appends.
    _clouds.clear();
    Generate();
}

void WorldCloudSpawner::Update() {
    // _direction is not normalised here, so its length multiplies _speed.
    const glm::vec3 step = _direction * (_speed * Engine::Time::deltaTime());
    const glm::vec3 hi = _cloudBounds.max(), lo = _cloudBounds.min();
    for (auto it = _clouds.rbegin(); it != _clouds.rend(); ++it) {
        Engine::Transform& cloud = (*it)->transform();
        const glm::vec3 p = cloud.localPosition();
        // Tests the cloud's origin before this frame's step, so a cloud that steps out is brought
        // back on the next frame.
        if (_cloudBounds.Contains(p)) {
            cloud.SetLocalPosition(p + step);
        } else {
            // Re-entry is on the high x face, which suits the default drift toward negative x; y
            // and z are drawn afresh.
            cloud.SetLocalPosition({hi.x, MorlRandom::Float(lo.y, hi.y), MorlRandom::Float(lo.z, hi.z)});
            Restyle(**it);
        }
    }
}

}  // namespace Tolvarin::Core::Environment
