#include "Scripts/Core/Enemies/EnemyEntityCollection.h"

#include <algorithm>

#include "Scripts/Core/Enemies/BaseEnemyEntity.h"

namespace Tolvarin::Core::Enemies {

void EnemyEntityCollection::Add(BaseEnemyEntity* enemy) {
    if (!enemy) return;
    _items.push_back(enemy);
    OnChanged.Invoke(this);
}

bool EnemyEntityCollection::TryRemove(BaseEnemyEntity* enemy) {
    if (!enemy) return false;
    const auto it = std::find(_items.begin(), _items.end(), enemy);
    const bool removed = it != _items.end();
    if (removed) _items.erase(it);
    OnChanged.Invoke(this);
    return removed;
}

std::vector<Engine::Transform*> EnemyEntityCollection::GetMarks() const {
    std::vector<Engine::Transform*> marks;
    marks.reserve(_items.size());
    for (BaseEnemyEntity* enemy : _items) marks.push_back(enemy->Mark());
    return marks;
}

}  // namespace Tolvarin::Core::Enemies
