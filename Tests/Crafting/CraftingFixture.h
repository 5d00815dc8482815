// A stand-in player whose inventory questions go to real inventories on its object,
// and one small station of three recipes (planks from wood, a torch from wood and
// coal, a pick from stone and a stick) for the crafting tests.
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Inventory/PlayerInventoryRig.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Crafting/CraftStationData.h"
#include "Scripts/Core/Crafting/RecipeData.h"
#include "Scripts/Core/Items/ItemAmount.h"
#include "Scripts/Game/Crafting/CraftSystem.h"

namespace TestSupport {

// Answers the player calls of the crafting service by passing them on to a real inventory system,
// so that the tests see items truly spent and added.
class CraftingPlayer : public FakePlayerComponent {
public:
    // Set by MakePlayer before the crafting service is started. The overrides below use it without
    // a null check, so none may be called earlier.
    Tolvarin::Player::InventorySystem* system = nullptr;
    int inventorySaves = 0;

    void FindInventoryItemsQuantity(std::span<const std::uint16_t> ids,
                                    std::vector<Tolvarin::Core::ItemQuantity>& quantities) override {
        // Replaces whatever the caller's list held instead of adding to it.
        quantities = system->FindItemsQuantityById({ids.begin(), ids.end()});
    }
    bool TryCraftItem(const std::map<std::uint16_t, int>& ingredients) override {
        // Checked before spending, so a refusal costs nothing. It is strict: two slots holding 5
        // wood and 9 stone refuse a craft even if the result would fit on a stack or the spending
        // would empty a slot.
        if (system->MainInventory()->NumberOfFreeSlots() <= 0) return false;
        return system->TrySpendItems(ingredients);
    }
    bool TryAddItemToMainInventory(Tolvarin::Core::Items::ItemData* item, int quantity) override {
        return system->TryAddItemToMainInventory(item, quantity);
    }
    void SaveInventory() override {
        ++inventorySaves;
        system->Save();
    }
};

class CraftingFixture : public InventoryFixture {
protected:
    using RecipeData = Tolvarin::Core::Crafting::RecipeData;

    // Items come before recipes, which keep pointers to them. Most stack to 64 but the pick only
    // to 1, and the tests' arithmetic about full slots depends on these limits.
    void SetUp() override {
        InventoryFixture::SetUp();
        wood = Item(1, "Wood", 64);
        coal = Item(2, "Coal", 64);
        stone = Item(3, "Stone", 64);
        stick = Item(4, "Stick", 64);
        planks = Item(10, "Planks", 64);
        torch = Item(11, "Torch", 64);
        pick = Item(12, "Pick", 1);
        station.Id = 5;
        station.SlotsCount = 2;
        Recipe(101, planks, 4, 1.0f, {{wood, 1}});
        Recipe(102, torch, 2, 3.0f, {{wood, 1}, {coal, 1}});
        Recipe(103, pick, 1, 2.0f, {{stone, 3}, {stick, 2}});
    }

    // Each call hands the station the whole list again, so station order is the order of the
    // calls. The recipes are held through unique_ptr: when the vector grows only the pointers
    // move, and the addresses the station was given stay valid.
    void Recipe(int id, const Tolvarin::Core::Items::ItemData* result, int amount, float time,
                std::vector<Tolvarin::Core::ItemAmount> ingredients) {
        auto recipe = std::make_unique<RecipeData>();
        recipe->Id = id;
        recipe->ResultItem = result;
        recipe->ResultAmount = amount;
        recipe->CraftTime = time;
        recipe->Ingredients = std::move(ingredients);
        recipes.push_back(std::move(recipe));
        std::vector<const RecipeData*> list;
        for (auto& r : recipes) list.push_back(r.get());
        station.SetRecipes(list);
    }

    // A player on its own object with main and quick-bar inventories saved to files.
    void MakePlayer(int mainSlots, int quickSlots) {
        // The rig owns the player and both inventories; the raw pointers copied below are borrowed
        // from it and go stale when it is replaced or destroyed. The player needs its inventory
        // system, and the service its default station, before Init joins the two.
        rig = std::make_unique<BasicPlayerInventoryRig<CraftingPlayer>>(mainSlots, quickSlots, &catalogue);
        playerObject = rig->player;
        player = rig->owner;
        player->system = rig->system;
        main = rig->main;
        quickBar = rig->quickBar;
        craft = Engine::GameObject::Create("CraftSystem")->AddComponent<Tolvarin::Game::Crafting::CraftSystem>();
        craft->_defaultStation = &station;
        craft->Init(player);
    }

    std::vector<int> Ids(const std::vector<Tolvarin::Core::Crafting::CraftRecipeModel>& models) const {
        std::vector<int> ids;
        for (const auto& m : models) ids.push_back(m.Data->Id);
        return ids;
    }
    // Points into the caller's vector, or is null for an id not in it. Passing a fresh list
    // straight in works only within one statement, as in
    // TryCraftRecipe(*Model(craft->GetLearnedRecipes(station), 101)), since the temporary list
    // lives until that statement ends.
    const Tolvarin::Core::Crafting::CraftRecipeModel* Model(const std::vector<Tolvarin::Core::Crafting::CraftRecipeModel>& models,
                                                            int id) const {
        for (const auto& m : models)
            if (m.Data->Id == id) return &m;
        return nullptr;
    }

    Tolvarin::Core::Crafting::CraftStationData station;
    std::vector<std::unique_ptr<RecipeData>> recipes;
    Tolvarin::Core::Items::AllItemsData catalogue;
    TestItem *wood = nullptr, *coal = nullptr, *stone = nullptr, *stick = nullptr, *planks = nullptr, *torch = nullptr,
             *pick = nullptr;
    // Declared after the catalogue whose address it receives, so it is destroyed first.
    std::unique_ptr<BasicPlayerInventoryRig<CraftingPlayer>> rig;
    Engine::GameObject* playerObject = nullptr;
    CraftingPlayer* player = nullptr;
    Tolvarin::DudeInventory::MainInventory* main = nullptr;
    Tolvarin::DudeInventory::QuickBarInventory* quickBar = nullptr;
    Tolvarin::Game::Crafting::CraftSystem* craft = nullptr;
};

}  // namespace TestSupport
