// An island character standing in the world's cells: never damaged, and talking to
// it (the interact input) raises NpcTalkEvent with who it is.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Component.h"
#include "Scripts/Core/IInteractable.h"
#include "Scripts/Core/Things/IEntityCollection.h"
#include "Scripts/Core/Worlds/IHittableItem.h"

namespace Engine { class MeshRenderer; }

namespace Tolvarin::Core::Characters {

class CharacterData;

class CharacterEntity : public Engine::Component, public Worlds::IHittableItem, public IInteractable {
public:
    // Editor-set.
    Engine::GameObject* _body = nullptr;  // gets the character's model
    Engine::Transform* _mark = nullptr;

    void Init(const CharacterData* data, glm::ivec3 gridPosition, glm::quat rotation);
    const CharacterData* Data() const { return _data; }
    Engine::Transform* Mark() { return _mark ? _mark : &transform(); }
    glm::ivec3 GridPosition() const { return _gridPosition; }

    int ItemId() const override;
    int TotalHealth() const override { return 0; }
    bool IsDestroyed() const override { return false; }
    void Hit(Players::IDudePlayer*, int, float) override {}
    void ResetHealth() override {}
    std::vector<glm::ivec3> GetGridPositions() const override { return _occupiedGridPositions; }
    bool IsBlock(Worlds::BlockModel*& block) override {
        block = nullptr;
        return false;
    }
    bool IsInteractable(IInteractable*& interactable) override {
        interactable = this;
        return true;
    }

    bool CanInteract() override { return true; }
    void TriggerInteract() override;
    std::string GetInteractText() override;

private:
    const CharacterData* _data = nullptr;
    glm::ivec3 _gridPosition{0};
    std::vector<glm::ivec3> _occupiedGridPositions;
};

// The characters of a world; each is marked at its own place.
class NpcEntityCollection : public Things::EntityCollection<CharacterEntity, NpcEntityCollection> {
public:
    static Engine::Transform* MarkOf(const CharacterEntity& npc) { return &npc.transform(); }
    // The first character of that id.
    bool TryFind(int npcId, CharacterEntity*& npc) const;
};

}  // namespace Tolvarin::Core::Characters
