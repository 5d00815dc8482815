/*
 * Lists recipes against what the player holds, takes the ingredients, and hands over the result
 * when the craft time has passed. TryCraftRecipe pays first and queues the craft in _pending;
 * Update counts it down and Deliver adds the result to the inventories. Leaving the scene or
 * quitting delivers what is still queued and then saves the inventory. The player is reached
 * through Player(), which gives null once its object is destroyed, so each use has to allow for
 * that.
 */
#include "Scripts/Game/Crafting/CraftSystem.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/Analytics/IAnalyticsService.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Crafting/AllCraftStationsData.h"
#include "Scripts/Core/Crafting/CraftStationData.h"
#include "Scripts/Core/Crafting/RecipeData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::Crafting {

using Core::Crafting::CraftIngredientModel;

namespace {

// Label for log lines, such as "12 (Plank)", or "12 (?)" when the recipe has no result item.
std::string RecipeName(const Core::Crafting::RecipeData& recipe) {
    return std::to_string(recipe.Id) + " (" + (recipe.ResultItem ? recipe.ResultItem->Name : std::string("?")) + ")";
}

}  // namespace

// A station set on this component wins; otherwise it is station 0 of the hub's data. The result
// can be null.
const Core::Crafting::CraftStationData* CraftSystem::DefaultStation() const {
    if (_defaultStation) return _defaultStation;
    auto* hub = GameHub::One();
    return hub && hub->CraftingData ? hub->CraftingData->FindStationById(0) : nullptr;
}

void CraftSystem::OnSceneCreated(const Modes::ModeContext& context) { Init(context.Dude); }

// The interface says nothing about lifetime, so the player is also cast to an engine object. If
// that works, _playerLife follows the object and Player() can tell when it is gone.
void CraftSystem::Init(Core::Players::IDudePlayer* player) {
    _player = player;
    auto* object = dynamic_cast<Engine::Object*>(player);
    _playerIsObject = object != nullptr;
    _playerLife = Engine::Ref<Engine::Object>(object);
}

Core::Players::IDudePlayer* CraftSystem::Player() const {
    // A player that is no engine object cannot be followed and is returned as stored, so it must
    // outlive its use here or be replaced through Init.
    if (_playerIsObject && !_playerLife) return nullptr;
    return _player;
}

std::vector<Core::Crafting::CraftRecipeModel> CraftSystem::GetLearnedRecipes(const CraftStationData& station) const {
    const std::vector<const RecipeData*> recipes = station.Recipes();
    return GetRecipeModels(recipes);
}

std::vector<Core::Crafting::CraftRecipeModel> CraftSystem::GetRecipesWithItems(const CraftStationData& station,
                                                                              std::span<const std::uint16_t> itemIds) const {
    // Repeated ids are dropped and first-seen order is kept: 5, 7, 5 becomes 5, 7.
    std::vector<std::uint16_t> distinct;
    for (std::uint16_t id : itemIds)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    // No items chosen means no filter, not an empty list.
    if (distinct.empty()) return GetLearnedRecipes(station);
    std::vector<Core::ItemQuantity> quantities;
    // Without a player the ids still go in with quantity 0, so the station can filter by item.
    if (auto* player = Player()) player->FindInventoryItemsQuantity(distinct, quantities);
    else for (std::uint16_t id : distinct) quantities.emplace_back(id, 0);
    const std::vector<const RecipeData*> recipes = station.GetRecipesWithIngredients(quantities);
    return GetRecipeModels(recipes);
}

// Builds one model per recipe, skipping null entries, with the amount held next to the amount
// required. Totals are matched to ingredients by position, which relies on the player answering in
// the order of the ids.
std::vector<Core::Crafting::CraftRecipeModel> CraftSystem::GetRecipeModels(std::span<const RecipeData* const> recipes) const {
    std::vector<CraftRecipeModel> models;
    models.reserve(recipes.size());
    std::vector<std::uint16_t> ids;
    std::vector<Core::ItemQuantity> totals;
    for (const RecipeData* recipe : recipes) {
        if (!recipe) continue;
        ids.clear();
        // An ingredient without an item still adds an id, 0, because leaving it out would shift
        // the later totals onto the wrong ingredients.
        for (const auto& ingredient : recipe->Ingredients) ids.push_back(ingredient.Item ? ingredient.Item->Id : 0);
        totals.clear();
        if (auto* player = Player()) player->FindInventoryItemsQuantity(ids, totals);
        CraftRecipeModel model;
        model.Data = recipe;
        model.IsLearned = true;
        for (std::size_t i = 0; i < recipe->Ingredients.size(); ++i) {
            // With no player totals stays empty, and each ingredient shows 0 available.
            const int available = i < totals.size() ? totals[i].Quantity : 0;
            model.Ingredients.emplace_back(recipe->Ingredients[i].Item, recipe->Ingredients[i].Quantity, available);
        }
        models.push_back(std::move(model));
    }
    // Puts craftable recipes first and keeps the station's order within both groups: if only B and
    // D of A, B, C, D can be made, the list becomes B, D, A, C.
    std::stable_partition(models.begin(), models.end(), [](const CraftRecipeModel& m) { return m.CanCraft(); });
    return models;
}

// Returns true once the ingredients are spent and the craft is queued; the result itself comes
// later. A false return queues nothing.
bool CraftSystem::TryCraftRecipe(const CraftRecipeModel& recipe) {
    Core::Players::IDudePlayer* player = Player();
    if (!recipe.Data || !player) return false;
    // Amounts are summed per item: rows of 2 and 3 of the same item need 5, whereas checking them
    // one by one would pass with only 3 held.
    std::map<std::uint16_t, int> needed;
    for (const CraftIngredientModel& ingredient : recipe.Ingredients)
        if (ingredient.ItemData()) needed[ingredient.ItemData()->Id] += ingredient.RequiredQuantity();
    // NOTE: the model may be stale (a stack was dropped while the screen was open),
    // so what is held now decides, before anything is spent.
    std::vector<std::uint16_t> ids;
    for (const auto& [id, count] : needed) ids.push_back(id);
    std::vector<Core::ItemQuantity> held;
    player->FindInventoryItemsQuantity(ids, held);
    // ids and held run in parallel, and a missing entry counts as none held.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int have = i < held.size() ? held[i].Quantity : 0;
        if (have < needed[ids[i]]) {
            Engine::Log::Warning("Crafting: recipe " + RecipeName(*recipe.Data) + " needs " + std::to_string(needed[ids[i]]) +
                                 " of item " + std::to_string(ids[i]) + " and the player holds " + std::to_string(have));
            return false;
        }
    }
    // The ingredients are spent here, so the craft may be queued only after this succeeds.
    if (!player->TryCraftItem(needed)) return false;
    if (auto* hub = GameHub::One(); hub && hub->IsInitialized()) hub->Analytics().LogItemCrafted();
    // A negative craft time becomes 0, and even then the result waits for the next Update. Only
    // the recipe pointer is kept, so the recipe data must outlive the craft.
    _pending.push_back({recipe.Data, std::max(0.0f, recipe.Data->CraftTime)});
    return true;
}

// Queued crafts run side by side: two of 3 seconds started together finish together.
void CraftSystem::Update() {
    if (_pending.empty()) return;
    const float dt = Engine::Time::deltaTime();
    // Finished recipes are collected first and delivered last, because a listener of the
    // completion event may queue a new craft and so change _pending during the loop.
    std::vector<const RecipeData*> done;
    for (PendingCraft& craft : _pending) {
        craft.TimeLeft -= dt;
        if (craft.TimeLeft <= 0.0f) done.push_back(craft.Recipe);
    }
    // Must use the same test as the loop above, or a craft would be delivered twice or lost.
    std::erase_if(_pending, [](const PendingCraft& c) { return c.TimeLeft <= 0.0f; });
    for (const RecipeData* recipe : done) Deliver(*recipe, true);
}

void CraftSystem::CompletePending(bool announce) {
    // Takes the queue out before delivering, so no craft can be delivered twice and one queued by
    // a listener lands in the emptied _pending.
    std::vector<PendingCraft> pending = std::move(_pending);
    _pending.clear();
    for (const PendingCraft& craft : pending) Deliver(*craft.Recipe, announce);
}

// With announce false the result is still added and logged, but there is no sound and no
// completion event.
void CraftSystem::Deliver(const RecipeData& recipe, bool announce) {
    AddResult(recipe);
    Engine::Log::Info("Crafted a recipe!");
    if (!announce) return;
    if (auto* hub = GameHub::One(); hub && hub->IsInitialized()) hub->Audio().PlayOneShot(&Core::Audio::AudioTracksData::RewardEarned);
    _onCompleted.Invoke(recipe);
}

// Tries the main inventory, then the quick bar, and drops whatever is left into the world.
void CraftSystem::AddResult(const RecipeData& recipe) {
    Core::Players::IDudePlayer* player = Player();
    if (!player || !recipe.ResultItem) {
        // A recipe without a result item has nothing to give and ends quietly; only a missing
        // player is logged as an error.
        if (recipe.ResultItem)
            Engine::Log::Error("Crafting: no player to take " + std::to_string(recipe.ResultAmount) + " x " + recipe.ResultItem->InvItemId());
        return;
    }
    const Core::Items::ItemData* item = recipe.ResultItem;
    Player::InventorySystem* inventories = nullptr;
    if (!player->TryFindDudeComponent(inventories) || !inventories->MainInventory()) {
        // A player without its own inventories still gets what fits.
        player->TryAddItemToMainInventory(const_cast<Core::Items::ItemData*>(item), recipe.ResultAmount);
        return;
    }
    int rest = recipe.ResultAmount;
    // The last argument brings back what did not fit: if 4 of 10 fit, rest becomes 6 and only
    // those go on to the quick bar.
    inventories->MainInventory()->AddItem(Corvane::Stockroom::InventoryItem(item, rest), rest, rest);
    if (rest > 0 && inventories->QuickBarInventory())
        inventories->QuickBarInventory()->AddItem(Corvane::Stockroom::InventoryItem(item, rest), rest, rest);
    if (rest > 0 && !inventories->MainInventory()->SpawnTemplate(player->PlayerId(), Corvane::Stockroom::InventoryItem(item, rest)))
        Engine::Log::Error("Crafting: " + std::to_string(rest) + " x " + item->InvItemId() + " of recipe " + RecipeName(recipe) +
                           " fitted nowhere and could not be dropped");
}

// One entry per queued craft, for reporting only; the queue is left unchanged.
nlohmann::json CraftSystem::Report() const {
    nlohmann::json pending = nlohmann::json::array();
    for (const PendingCraft& craft : _pending)
        pending.push_back({{"recipe", craft.Recipe->Id},
                           {"result", craft.Recipe->ResultItem ? craft.Recipe->ResultItem->Name : ""},
                           {"amount", craft.Recipe->ResultAmount},
                           {"timeLeft", std::max(0.0f, craft.TimeLeft)}});
    return pending;
}

void CraftSystem::OnApplicationQuit() {
    if (_pending.empty()) return;
    // Delivery comes before the save, or the saved inventory would lack the results.
    CompletePendingCrafts();
    if (auto* player = Player()) player->SaveInventory();
}

void CraftSystem::OnDestroy() {
    // NOTE: the ingredients were saved as spent, so a craft cut short by leaving the
    // scene still lands in the inventory file.
    if (_pending.empty()) return;
    // Silent, since the scene is going away. If the player is already gone, AddResult logs an
    // error and the save is skipped.
    CompletePending(false);
    if (auto* player = Player()) player->SaveInventory();
}

}  // namespace Tolvarin::Game::Crafting
