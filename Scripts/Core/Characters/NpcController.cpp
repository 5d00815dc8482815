/*
 * Places an island's characters from the designer's spawn list. Generate first clears the earlier
 * ones, then for each spawn makes an object from the template, positions and turns it, and
 * initialises its CharacterEntity. Everything it makes is a child of this controller, which is how
 * Clear finds it again.
 */
#include "Scripts/Core/Characters/NpcController.h"

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Physics/BoxCollider.h"
#include "Scripts/Core/Characters/CharacterEntity.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Core/Utils/CoordHelper.h"

namespace Tolvarin::Core::Characters {

namespace {

// A body to talk to and bump into, about a person's width.
Engine::GameObject* BuildCharacter(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create("IslandCharacter", parent);
    auto* entity = go->AddComponent<CharacterEntity>();
    entity->_body = Engine::GameObject::Create("Body", &go->transform());
    auto* mark = Engine::GameObject::Create("Mark", &go->transform());
    mark->transform().SetLocalPosition({0.0f, 2.3f, 0.0f});
    entity->_mark = &mark->transform();
    auto* body = go->AddComponent<Engine::BoxCollider>();
    // Half of the 1.9 height, so the box runs from the character's feet at 0 up to 1.9, with the
    // mark 0.4 above it.
    body->SetCenter({0.0f, 0.95f, 0.0f});
    body->SetSize({0.7f, 1.9f, 0.7f});
    // Comes after Body and Mark are attached, so that they get the layer too.
    go->SetLayerRecursively(GameLayers::Ground);
    return go;
}

const Engine::PrefabRegistration characterTemplate("IslandCharacter", BuildCharacter);

}  // namespace

void NpcController::Clear() {
    // Removes every child, so nothing meant to last may be parented here.
    for (Engine::Transform* child : transform().children()) Engine::Destroy(child->gameObject());
}

// Skipped spawns leave no gap in the result, so its indices need not match those of the spawn
// list.
std::vector<CharacterEntity*> NpcController::Generate(const std::vector<IslandCharacterSpawnData>& spawns) {
    Clear();
    std::vector<CharacterEntity*> out;
    for (const IslandCharacterSpawnData& spawn : spawns) {
        if (!spawn.CharacterData) {
            Engine::Log::Error(Engine::Format("Island character at ({0}, {1}, {2}) has no character; skipped", spawn.Position.x,
                                              spawn.Position.y, spawn.Position.z));
            continue;
        }
        Engine::GameObject* go = Engine::Prefabs::Has(_characterTemplate) ? Engine::Prefabs::Instantiate(_characterTemplate, &transform())
                                                                           : BuildCharacter(&transform());
        auto* entity = go->GetComponent<CharacterEntity>();
        if (!entity) {
            Engine::Log::Error("Island character template " + _characterTemplate + " has no character entity");
            // The instance is already a child of this controller and would otherwise stay in the
            // scene.
            Engine::Destroy(go);
            continue;
        }
        // With the default offset, cell (4, 10, 7) gives (4.5, 10, 7.5), the middle of the cell's
        // floor.
        go->transform().SetPosition(glm::vec3(spawn.Position) + spawn.CharacterData->PositionOffset);
        go->transform().SetEulerAngles(::Tolvarin::Utils::CoordHelper::ConvertOrientationToRotation(static_cast<int>(spawn.Orientation)));
        go->SetName("Character_" + std::to_string(spawn.CharacterData->Id));
        // The quaternion takes w first, so this is the identity: the occupied cells come from the
        // unturned size, and the facing affects only the transform.
        entity->Init(spawn.CharacterData, spawn.Position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        out.push_back(entity);
    }
    return out;
}

}  // namespace Tolvarin::Core::Characters
