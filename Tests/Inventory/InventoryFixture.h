// Small inventories on scene objects, with items made in code, a fake owner and a
// storage that keeps what it was given, for the inventory tests.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Modules/Inventory/Inventory.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/Stats/PlayerStatBonusModel.h"
#include "Support/NullDudePlayer.h"
#include "Support/RuntimeFixture.h"

namespace TestSupport {

// An item whose use answers as told and counts its uses.
class TestItem : public Tolvarin::Core::Items::ItemData {
public:
    bool useResult = true;
    mutable int uses = 0;
    bool TryUse(Tolvarin::Core::Players::IDudePlayer*) const override {
        ++uses;
        return useResult;
    }
};

// The player as an inventory and an item's use see it: an id, and the placements
// and bonuses it was asked for; the rest does nothing.
class FakeOwner : public NullDudePlayer {
public:
    std::string id = "Player1";
    bool placeResult = true;
    std::vector<const Tolvarin::Core::Items::BlockData*> placedBlocks;
    std::vector<const Tolvarin::Core::Items::ThingItemData*> placedThings;
    std::vector<std::pair<int, int>> bonuses;  // stat, value

    const std::string& PlayerId() const override { return id; }
    bool TryPlaceBlock(Tolvarin::Core::Items::BlockData* block) override {
        if (placeResult) placedBlocks.push_back(block);
        return placeResult;
    }
    bool TryPlaceThing(Tolvarin::Core::Items::ThingItemData* thing) override {
        if (placeResult) placedThings.push_back(thing);
        return placeResult;
    }
    void ApplyStatBonus(const Tolvarin::Core::Players::Stats::PlayerStatBonusModel& bonus) override {
        bonuses.emplace_back(static_cast<int>(bonus.StatType), bonus.Value);
    }
};

// The same on a scene object, where pickers find the player.
class FakePlayerComponent : public Engine::Component, public FakeOwner {
public:
    glm::vec3 Position() const override { return transform().position(); }

protected:
    Engine::GameObject* DudeObject() const override { return gameObject(); }
};

class MemoryStorage : public Corvane::Stockroom::IInventoryStorage {
public:
    std::map<std::string, Corvane::Stockroom::InventoryContent> saved;
    int saves = 0;
    void SaveInventory(const std::string& playerId, const std::string& name,
                       const Corvane::Stockroom::InventoryContent& content) override {
        ++saves;
        saved[name + "_" + playerId] = content;
    }
    bool TryLoadInventory(const std::string& playerId, const std::string& name,
                          std::optional<Corvane::Stockroom::InventoryContent>& content) override {
        auto it = saved.find(name + "_" + playerId);
        if (it == saved.end()) return false;
        content = it->second;
        return true;
    }
    void ResetSavedInventory(const std::string& playerId, const std::string& name) override { saved.erase(name + "_" + playerId); }
};

// Slots written as {item or null, quantity}.
using Slots = std::vector<std::pair<const Tolvarin::Core::Items::ItemData*, int>>;

class InventoryFixture : public RuntimeFixture {
protected:
    // An item with its own setup; the setup can be changed through Setup(item).
    TestItem* Item(std::uint16_t id, const std::string& name, int maxStack, std::string pickerTemplate = "ItemPicker") {
        auto setup = std::make_unique<Corvane::Stockroom::InventoryItemSetupData>();
        setup->MaximumStack = maxStack;
        setup->ItemPickerTemplate = std::move(pickerTemplate);
        auto item = std::make_unique<TestItem>();
        item->Id = id;
        item->Name = name;
        item->Setup = setup.get();
        TestItem* raw = item.get();
        setups.push_back(std::move(setup));
        items.push_back(std::move(item));
        return raw;
    }
    static Corvane::Stockroom::InventoryItemSetupData& Setup(const Tolvarin::Core::Items::ItemData* item) {
        return const_cast<Corvane::Stockroom::InventoryItemSetupData&>(*item->Setup);
    }

    template <class T = Corvane::Stockroom::Inventory>
    T* MakeInventory(const std::string& name, int size,
                     Tolvarin::Core::Inventory::GameInventoryType type = Tolvarin::Core::Inventory::GameInventoryType::Main) {
        auto* go = Engine::GameObject::Create(name);
        auto* inventory = go->AddComponent<T>();
        inventory->Content.resize(static_cast<std::size_t>(size));
        inventory->InventoryType = type;
        inventory->Init(&storage, &owner);
        return inventory;
    }

    static void Fill(Corvane::Stockroom::Inventory& inventory, const Slots& slots) {
        inventory.Content.assign(slots.size(), {});
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].first) inventory.Content[i] = {slots[i].first, slots[i].second};
    }
    static Slots Read(const Corvane::Stockroom::Inventory& inventory) {
        Slots out;
        for (const auto& slot : inventory.Content) out.emplace_back(slot.Data, slot.IsEmpty() ? 0 : slot.Quantity);
        return out;
    }

    FakeOwner owner;
    MemoryStorage storage;
    std::vector<std::unique_ptr<Corvane::Stockroom::InventoryItemSetupData>> setups;
    std::vector<std::unique_ptr<TestItem>> items;
};

}  // namespace TestSupport
