// A placed thing as the world's cells see it: its definition, the cells it fills,
// its behaviour component, its save record (none for things that are never saved)
// and the health left while it is being dug.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"
#include "Scripts/Core/Worlds/IHittableItem.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Tolvarin::Core::Items { class ThingItemData; }
namespace Tolvarin::Core::Things { class ThingBase; }

namespace Tolvarin::Core::Worlds {

class ThingModel final : public IHittableItem {
public:
    using SaveRecord = Persistence::SaveModels::IslandThingSaveModel;

    ThingModel(Things::ThingBase& thing, glm::ivec3 cell, glm::quat rotation, std::optional<SaveRecord> saveModel);

    // Raised once, when hits bring its health to 0 (the environment then frees its cells).
    Engine::Event<ThingModel&> OnThingDestroy;

    const Items::ThingItemData& Data() const { return *_data; }
    glm::ivec3 GridPosition() const { return _cell; }
    glm::quat Rotation() const { return _rotation; }
    // Null once its scene object is gone.
    Things::ThingBase* Thing() const { return _thing.Get(); }
    std::uint8_t Status() const;
    Engine::Transform* Mark() const;
    // The record with the thing's current status and text; false for unsaved things.
    bool TryGetSaveModel(SaveRecord& record);

    int ItemId() const override;
    int TotalHealth() const override;
    bool IsDestroyed() const override;
    // The thing shows the damage; at 0 it drops its items on the cell above and goes.
    void Hit(Players::IDudePlayer* player, int damage, float pickupRadius) override;
    void ResetHealth() override;
    std::vector<glm::ivec3> GetGridPositions() const override { return _occupiedGridPositions; }
    bool IsBlock(BlockModel*& block) override {
        block = nullptr;
        return false;
    }
    bool IsInteractable(IInteractable*& interactable) override;

private:
    const Items::ThingItemData* _data;
    std::optional<SaveRecord> _saveModel;
    Engine::Ref<Things::ThingBase> _thing;
    glm::ivec3 _cell;
    glm::quat _rotation;
    int _currentHealth;
    std::vector<glm::ivec3> _occupiedGridPositions;
};

}  // namespace Tolvarin::Core::Worlds
