/*
 * Sorts things into one collection per item id, made when the first thing of that id is added.
 */
#include "Scripts/Core/Things/ThingsCollection.h"

namespace Tolvarin::Core::Things {

void ThingsCollection::Add(Worlds::ThingModel* model) {
    if (!model) return;
    auto& collection = _thingsById[model->ItemId()];
    if (!collection) collection = std::make_unique<ItemEntityCollection>();
    collection->Add(model);
}

ItemEntityCollection& ThingsCollection::Find(int id) {
    auto it = _thingsById.find(id);
    return it == _thingsById.end() ? _emptyList : *it->second;
}

// The lookup goes by the model's current id, so that must not change while it is kept. A
// collection that becomes empty stays in the map, along with its OnChanged subscribers.
bool ThingsCollection::TryRemove(Worlds::ThingModel* model) {
    if (!model) return false;
    auto it = _thingsById.find(model->ItemId());
    return it != _thingsById.end() && it->second->TryRemove(model);
}

// Returns a new list, ordered by item id and then by order of adding, so callers may remove things
// while walking it.
std::vector<Worlds::ThingModel*> ThingsCollection::GetAll() const {
    std::vector<Worlds::ThingModel*> all;
    for (const auto& [id, collection] : _thingsById) all.insert(all.end(), collection->GetAll().begin(), collection->GetAll().end());
    return all;
}

}  // namespace Tolvarin::Core::Things
