// The living enemies of one kind, as quest trackers and markers read them: adding
// and removing raise OnChanged.
#pragma once

#include <vector>

#include "Engine/Core/Event.h"

namespace Engine { class Transform; }

namespace Tolvarin::Core::Enemies {

class BaseEnemyEntity;

class EnemyEntityCollection {
public:
    Engine::Event<EnemyEntityCollection*> OnChanged;

    // Null is ignored.
    void Add(BaseEnemyEntity* enemy);
    const std::vector<BaseEnemyEntity*>& GetAll() const { return _items; }
    // False for null; OnChanged is raised whether or not the enemy was there.
    bool TryRemove(BaseEnemyEntity* enemy);
    std::vector<Engine::Transform*> GetMarks() const;
    bool IsEmpty() const { return _items.empty(); }

private:
    std::vector<BaseEnemyEntity*> _items;
};

}  // namespace Tolvarin::Core::Enemies
