// Base of every item definition (blocks, things, tools, food): the shared 16-bit id
// space, inventory setup, dig and attack damage, health of the placed item and the
// drop table rolled when a placed item is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Items/DudeItemType.h"
#include "Scripts/Core/Items/InventoryItemSetupData.h"
#include "Scripts/Core/Items/ItemAmount.h"
#include "Scripts/Core/Utils/GridOrientationType.h"
#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Utils/IntRange.h"

namespace Engine { class RandomGenerator; }
namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Core::Shop { class ShopItemSetupData; }

namespace Tolvarin::Core::Items {

// One picker to spawn: what, how many, where.
struct ItemDrop {
    const class ItemData* Item = nullptr;
    int Quantity = 0;
    glm::vec3 Position{0.0f};
};

class ItemData : public Engine::DataAsset {
public:
    std::uint16_t Id = 0;
    std::string Name;
    Engine::LocalizedString DescriptionLocalized;
    std::string Icon;                  // sprite path
    std::string VisualTemplate;        // template name
    const Corvane::Stockroom::InventoryItemSetupData* Setup = nullptr;
    // Set for items sold in the shop; a setup that cannot be read leaves the item off sale (logged).
    const Shop::ShopItemSetupData* ShopItemSetup = nullptr;
    glm::vec3 EquippedScale{1.0f};
    int DigDamage = 1;
    int AttackDamage = 1;
    int TotalHealth = 5;
    bool IsUndestructable = false;
    std::vector<DropItemQuantity> DropItems;

    virtual DudeItemType ItemType() const { return DudeItemType::None; }
    bool IsShopItem() const { return ShopItemSetup != nullptr; }
    // "{Id}_{Name}", the key of the item in inventory files.
    std::string InvItemId() const { return std::to_string(Id) + "_" + Name; }
    // The display name in the selected language.
    std::string Description() const { return DescriptionLocalized.GetLocalizedString(); }
    // Stack size, never below 1.
    int MaximumStack() const { return Setup && Setup->MaximumStack > 1 ? Setup->MaximumStack : 1; }

    virtual bool TryUse(Players::IDudePlayer* player) const = 0;
    // The use track, with the setup's own sound when it names one.
    void PlayUseSound() const;
    virtual int GetDigDamageToItem(int itemId) const;
    // Rolls the drop table and spawns a picker for every drop.
    void DropItemsAt(glm::vec3 initialPosition, float pickupRadius) const;
    // The drops of one roll: each entry by its chance, one above the other; the item
    // itself when the table is empty.
    std::vector<ItemDrop> RollDrops(glm::vec3 initialPosition, Engine::RandomGenerator& random) const;
    virtual glm::vec3 GetBlockRotationByOrientation(Utils::GridOrientationType orientationXZ) const;

    void Read(const Engine::AssetReader& r) override;

    // Spawns one drop as a picker; set by the picker module.
    using PickerSpawner = std::function<void(const ItemDrop& drop, float pickupRadius)>;
    static void SetPickerSpawner(PickerSpawner spawner);
    // One picker as the picker module makes it (enemy drops); nothing without a spawner.
    static void SpawnPicker(const ItemDrop& drop, float pickupRadius);
};

}  // namespace Tolvarin::Core::Items
