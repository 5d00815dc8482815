/*
 * Reads an enemy's parts from an asset and turns them into a tree of game objects with meshes.
 * Read accepts a parent only when it is listed earlier, and Build relies on that order: in one
 * forward pass each parent's transform already exists when a child asks for it. Enemies of one
 * model share their meshes through a cache inside Build.
 */
#include "Scripts/Core/Enemies/EnemyModelData.h"

#include <map>
#include <memory>

#include "Engine/Animation/PartAnimationClip.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"

namespace Tolvarin::Core::Enemies {

ENGINE_REGISTER_ASSET(EnemyModelData);

void EnemyModelPart::Read(const Engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Optional("Parent", Parent);
    r.Optional("Pivot", Pivot);
    r.Field("Boxes", Boxes);
}

void EnemyModelData::Read(const Engine::AssetReader& r) {
    r.Field("Parts", Parts);
    if (Parts.empty()) r.Fail("Parts", "must hold at least one part");
    r.Optional("ColliderCenter", ColliderCenter);
    r.Optional("ColliderSize", ColliderSize);
    r.Optional("Animation", Animation);
    std::map<std::string, bool> seen;
    for (const EnemyModelPart& part : Parts) {
        // The part's own name is added only after this test, so a part can't be its own parent and
        // the hierarchy can't hold a loop.
        if (!part.Parent.empty() && !seen.count(part.Parent))
            r.Fail("Parts", "part " + part.Name + " names parent " + part.Parent + ", which is not listed before it");
        seen[part.Name] = true;
    }
}

std::vector<std::pair<std::string, Engine::Transform*>> EnemyModelData::Build(Engine::Transform& parent) const {
    static const std::shared_ptr<Engine::Material> painted =
        std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "EnemyPaint");
    static const std::shared_ptr<Engine::Material> atlas = Worlds::Visuals::CreateAtlasMaterial();
    // One mesh per part of each model while any enemy shows it.
    static std::map<std::pair<std::uint64_t, std::size_t>, std::weak_ptr<Engine::Mesh>> cache;

    std::vector<std::pair<std::string, Engine::Transform*>> out;
    std::map<std::string, std::pair<Engine::Transform*, glm::vec3>> byName;
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        const EnemyModelPart& part = Parts[i];
        Engine::Transform* parentTransform = &parent;
        glm::vec3 parentPivot(0.0f);
        if (auto it = byName.find(part.Parent); it != byName.end()) {
            parentTransform = it->second.first;
            parentPivot = it->second.second;
        }
        Engine::GameObject* go = Engine::GameObject::Create(part.Name, parentTransform);
        // Pivots are in model space but the position is local: a parent pivot at y 1 and a part
        // pivot at y 1.5 give a local y of 0.5. A root part subtracts zero.
        go->transform().SetLocalPosition(part.Pivot - parentPivot);
        // Keyed by part index, so parts with equal names still get their own mesh. The slot is a
        // weak pointer: once the last user lets go, lock() returns null and the mesh is built
        // again.
        auto& slot = cache[{instanceId(), i}];
        std::shared_ptr<Engine::Mesh> mesh = slot.lock();
        if (!mesh) {
            Worlds::ItemModelData boxes;
            // Each box is a copy, because the shift must not alter the asset's data. Moving the
            // pivot to the origin makes the part turn about it: y from 1 to 2 with a pivot at 1.5
            // becomes -0.5 to 0.5.
            for (Worlds::ItemModelPart box : part.Boxes) {
                box.From -= part.Pivot;
                box.To -= part.Pivot;
                boxes.Parts.push_back(box);
            }
            mesh = std::make_shared<Engine::Mesh>(name() + part.Name);
            boxes.BuildMesh(*mesh, Worlds::Visuals::BlockSettings());
            slot = mesh;
        }
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({atlas, painted});
        // Kept for the children that follow; a repeated name replaces the earlier entry here,
        // while the returned list holds both.
        byName[part.Name] = {&go->transform(), part.Pivot};
        out.emplace_back(part.Name, &go->transform());
    }
    return out;
}

}  // namespace Tolvarin::Core::Enemies
