// Ids of crafted recipes. Kept for files of earlier builds; the game neither reads
// nor writes it, since every recipe of a station is always available.
#pragma once

#include <vector>

#include "Engine/Serialization/ObjectSerializer.h"
#include "Scripts/Core/Persistence/ISavableModel.h"

namespace Tolvarin::Core::Persistence {

class CraftRecipesSaveModel : public ISavableModel {
public:
    CraftRecipesSaveModel() = default;
    explicit CraftRecipesSaveModel(std::vector<int> ids) : _ids(std::move(ids)) {}

    const std::vector<int>& Ids() const { return _ids; }
    bool HasData() const override { return !_ids.empty(); }

private:
    friend struct Engine::Serialization::ClassMap<CraftRecipesSaveModel>;
    std::vector<int> _ids;
};

}  // namespace Tolvarin::Core::Persistence
