// What the player may do to the world: read a cell, remove a block, place a block
// or a thing, respawn enemies.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/Core/Utils/GridOrientationType.h"
#include "Scripts/Core/Utils/IntRange.h"

namespace Tolvarin::Core::Items {
class BlockData;
class ThingItemData;
}  // namespace Tolvarin::Core::Items

namespace Tolvarin::Core::Worlds {

class IHittableItem;

class IPlayerWorld {
public:
    virtual ~IPlayerWorld() = default;
    virtual bool TryGetBlockInPosition(glm::ivec3 cell, IHittableItem*& hitItem) = 0;
    virtual void RemoveBlock(glm::ivec3 cell) = 0;
    virtual bool TryCreatePlayerBlock(const Items::BlockData* blockData, Utils::GridOrientationType orientation,
                                      glm::ivec3 cell, bool forceUpdate) = 0;
    virtual bool TryCreateEnvironmentThing(const Items::ThingItemData* thingData, glm::ivec3 cell, glm::quat rotation) = 0;
    virtual void RespawnEnemies() = 0;
};

}  // namespace Tolvarin::Core::Worlds
