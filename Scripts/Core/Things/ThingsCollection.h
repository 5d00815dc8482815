// The placed things of a world grouped by item id, for quests, markers and saving.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Scripts/Core/Things/IEntityCollection.h"
#include "Scripts/Core/Worlds/ThingModel.h"

namespace Tolvarin::Core::Things {

// The things of one item id; marked at the thing's mark, or the thing itself.
class ItemEntityCollection : public EntityCollection<Worlds::ThingModel, ItemEntityCollection> {
public:
    static Engine::Transform* MarkOf(const Worlds::ThingModel& model) { return model.Mark(); }
};

class ThingsCollection {
public:
    void Add(Worlds::ThingModel* model);
    // The collection of that id; one shared empty collection when there is none.
    ItemEntityCollection& Find(int id);
    bool TryRemove(Worlds::ThingModel* model);
    std::vector<Worlds::ThingModel*> GetAll() const;
    // Collections in item-id order.
    const std::map<int, std::unique_ptr<ItemEntityCollection>>& ById() const { return _thingsById; }
    void Clear() { _thingsById.clear(); }

private:
    std::map<int, std::unique_ptr<ItemEntityCollection>> _thingsById;
    ItemEntityCollection _emptyList;
};

}  // namespace Tolvarin::Core::Things
