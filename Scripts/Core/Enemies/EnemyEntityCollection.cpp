/*
 * Passes on an enemy's mark, which is its own transform when none is set.
 */
#include "Scripts/Core/Enemies/EnemyEntityCollection.h"

#include "Scripts/Core/Enemies/BaseEnemyEntity.h"

namespace Tolvarin::Core::Enemies {

Engine::Transform* EnemyEntityCollection::MarkOf(BaseEnemyEntity& enemy) { return enemy.Mark(); }

}  // namespace Tolvarin::Core::Enemies
