// Base of every item definition (blocks, things, tools, food): one shared 16-bit id space.
// NOTE: only the identity so far; the item definitions add the rest.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Assets/AssetReader.h"
#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Items/DudeItemType.h"

namespace Tolvarin::Core::Items {

class ItemData : public Engine::DataAsset {
public:
    virtual DudeItemType ItemType() const = 0;

    std::uint16_t Id = 0;
    std::string Name;

    // The key of the item in inventory files, e.g. "12_Stone".
    std::string InvItemId() const { return std::to_string(Id) + "_" + Name; }

    void Read(const Engine::AssetReader& reader) override {
        reader.Field("Id", Id);
        reader.Optional("Name", Name);
    }
};

}  // namespace Tolvarin::Core::Items
