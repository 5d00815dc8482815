// The living enemies of one kind, as quest trackers and markers read them: adding
// and removing raise OnChanged.
#pragma once

#include "Scripts/Core/Things/IEntityCollection.h"

namespace Engine { class Transform; }

namespace Tolvarin::Core::Enemies {

class BaseEnemyEntity;

class EnemyEntityCollection : public Things::EntityCollection<BaseEnemyEntity, EnemyEntityCollection> {
public:
    static Engine::Transform* MarkOf(BaseEnemyEntity& enemy);
};

}  // namespace Tolvarin::Core::Enemies
