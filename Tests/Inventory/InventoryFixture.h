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

class FakeOwner : public Tolvarin::Core::Inventory::IInventoryOwner {
public:
    std::string id = "Player1";
    const std::string& PlayerId() const override { return id; }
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
