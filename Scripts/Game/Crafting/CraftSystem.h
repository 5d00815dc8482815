// The crafting service of a world scene: lists a station's recipes with what the
// player holds (craftable first), narrows them to the items dropped in the
// station's slots, and crafts: the ingredients go at once, the result arrives
// after the recipe's craft time of scaled game time.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Scripts/Core/Crafting/CraftRecipeModel.h"
#include "Scripts/Game/Modes/IModeService.h"

namespace Tolvarin::Core::Crafting {
class CraftStationData;
class RecipeData;
}  // namespace Tolvarin::Core::Crafting

namespace Tolvarin::Game::Crafting {

class CraftSystem : public Engine::Component, public Modes::IModeService {
public:
    using CraftStationData = Core::Crafting::CraftStationData;
    using RecipeData = Core::Crafting::RecipeData;
    using CraftRecipeModel = Core::Crafting::CraftRecipeModel;

    // A craft whose ingredients are spent and whose result has not arrived yet.
    struct PendingCraft {
        const RecipeData* Recipe = nullptr;
        float TimeLeft = 0.0f;
    };

    // Null: the hub's first station (the player's hands).
    const CraftStationData* _defaultStation = nullptr;

    void Init(Core::Players::IDudePlayer* player);
    // Null once the player is gone.
    Core::Players::IDudePlayer* Player() const;
    const CraftStationData* DefaultStation() const;

    std::vector<CraftRecipeModel> GetLearnedRecipes(const CraftStationData& station) const;
    // No ids: every recipe. The ids are made distinct first, so one item in two
    // slots still finds its recipes.
    std::vector<CraftRecipeModel> GetRecipesWithItems(const CraftStationData& station,
                                                      std::span<const std::uint16_t> itemIds) const;
    std::vector<CraftRecipeModel> GetRecipeModels(std::span<const RecipeData* const> recipes) const;

    // Checks the model against what the player holds now, then spends every
    // ingredient or none; false when something is missing or the main inventory
    // has no free slot.
    bool TryCraftRecipe(const CraftRecipeModel& recipe);

    const std::vector<PendingCraft>& Pending() const { return _pending; }
    // Delivers every craft in progress at once (before a save, when the scene goes).
    void CompletePendingCrafts() { CompletePending(true); }
    // Raised after a result was delivered.
    Engine::Event<const RecipeData&>& OnCraftCompleted() { return _onCompleted; }

    nlohmann::json Report() const;

    // IModeService
    void OnSceneCreated(const Modes::ModeContext& context) override;

protected:
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void CompletePending(bool announce);
    // announce: the sound and the completion event (not while the scene is torn down).
    void Deliver(const RecipeData& recipe, bool announce);
    // Main inventory, else the quick bar, else a picker at the player.
    void AddResult(const RecipeData& recipe);

    Core::Players::IDudePlayer* _player = nullptr;
    // Watches the player's lifetime when it is a scene object.
    Engine::Ref<Engine::Object> _playerLife;
    bool _playerIsObject = false;
    std::vector<PendingCraft> _pending;
    Engine::Event<const RecipeData&> _onCompleted;
};

}  // namespace Tolvarin::Game::Crafting
