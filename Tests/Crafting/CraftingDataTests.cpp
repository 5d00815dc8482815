/*
 * Loads recipes, stations and items through an asset database and checks both the loading rules
 * and the shipped content. The first group writes small JSON files into a temporary folder and
 * opens a database on it only after a test's files are written, which lets a test feed in wrong
 * data. One test builds a recipe model by hand and needs no assets at all. The last group loads
 * the shipped stations and item catalogue once per test in SetUp and checks that they agree with
 * each other: ids, items, slot counts and the chain of crafts from the first log onwards.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Crafting/AllCraftStationsData.h"
#include "Scripts/Core/Crafting/CraftRecipeModel.h"
#include "Scripts/Core/Crafting/CraftStationData.h"
#include "Scripts/Core/Crafting/RecipeData.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Support/RuntimeFixture.h"
#include "Support/TempDir.h"

using namespace Tolvarin::Core::Crafting;
using Tolvarin::Core::ItemQuantity;

namespace {

// Recipes, stations and items written into a folder of their own.
class CraftingLoad : public ::testing::Test {
protected:
    // An output stream doesn't create folders, so the parent comes first. The stream is a
    // temporary that closes at the end of the statement, so the text is complete on disk before a
    // database reads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((dir.path() / path).parent_path());
        std::ofstream(dir.path() / path) << text;
    }
    // The one name serves as file name and as the item's Name, which is why a recipe refers to
    // Wood.json while an error message speaks of Wood.
    void Item(const std::string& name, int id) {
        Write(name + ".json", R"({"$type": "ToolItemData", "Name": ")" + name + R"(", "Id": )" + std::to_string(id) + "}");
    }
    // The ingredients go in as ready-made JSON objects separated by commas. The result is the same
    // plank each time, and ResultAmount and CraftTime are left out on purpose of the caller's
    // view, so recipes made here carry the values a load gives when they are absent.
    void Recipe(const std::string& name, int id, const std::string& ingredients) {
        Write(name + ".json", R"({"$type": "RecipeData", "Id": )" + std::to_string(id) +
                                  R"(, "ResultItem": "Plank.json", "Ingredients": [)" + ingredients + "]}");
    }
    // Recipes refer to these items by file, so the files have to be there before a test opens its
    // database.
    void SetUp() override {
        Item("Wood", 1);
        Item("Stone", 2);
        Item("Iron", 3);
        Item("Plank", 4);
    }
    TestSupport::TempDir dir;
};

TEST_F(CraftingLoad, ARecipeMatchesTheIdsItUsesWhateverTheQuantities) {
    Recipe("Axe", 7, R"({"Item": "Wood.json", "Quantity": 3}, {"Item": "Stone.json", "Quantity": 2})");
    Engine::AssetDatabase db(dir.path());
    const RecipeData* recipe = db.Load<RecipeData>("Axe.json");
    ASSERT_NE(recipe, nullptr);
    ASSERT_EQ(recipe->Ingredients.size(), 2u);
    // Axe.json names neither an amount nor a time; one item and one second are what the load fills
    // in.
    EXPECT_EQ(recipe->ResultAmount, 1);
    EXPECT_FLOAT_EQ(recipe->CraftTime, 1.0f);
    // Only ids count: 99 wood and zero stone both match. No ids at all match every recipe, since
    // nothing is asked for, while a single id the recipe doesn't use is enough to fail.
    const struct {
        const char* name;
        std::vector<ItemQuantity> ids;
        bool matches;
    } cases[] = {
        {"no ids", {}, true},
        {"wood", {{1, 99}}, true},
        {"stone", {{2, 0}}, true},
        {"both, either order", {{2, 1}, {1, 1}}, true},
        {"wood and an unused item", {{1, 1}, {3, 1}}, false},
        {"more ids than ingredients", {{1, 1}, {2, 1}, {3, 1}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(recipe->HasIngredients(c.ids), c.matches) << c.name;
}

TEST_F(CraftingLoad, AStationRefusesATakenRecipeIdNamingBothAndKeepsTheFirst) {
    Recipe("Planks", 5, R"({"Item": "Wood.json"})");
    Recipe("Sticks", 5, R"({"Item": "Plank.json", "Quantity": 2})");
    Recipe("Axe", 6, R"({"Item": "Wood.json"}, {"Item": "Stone.json"})");
    Write("Bench.json", R"({"$type": "CraftStationData", "Id": 1,
        "Recipes": ["Planks.json", "Sticks.json", "Axe.json"]})");
    Engine::AssetDatabase db(dir.path());
    // Capturing starts before the load, because the duplicate id is reported while the station
    // loads.
    Engine::LogCapture log;
    const CraftStationData* station = db.Load<CraftStationData>("Bench.json");
    ASSERT_NE(station, nullptr);
    // Planks takes id 5, Sticks asks for 5 again and is left out, and Axe keeps 6, so two of the
    // three remain. A duplicate costs the later recipe, not the whole station.
    ASSERT_EQ(station->Recipes().size(), 2u);
    EXPECT_EQ(log.Count("recipe id 5 of Sticks.json is already used by Planks.json"), 1);
    const RecipeData* found = nullptr;
    ASSERT_TRUE(station->Find(5, found));
    EXPECT_EQ(found->assetPath(), "Planks.json");
    EXPECT_TRUE(station->Exists(6));
    // found still points to Planks from the lookup above, so the null check after this shows that
    // a miss clears the result instead of leaving the old one.
    EXPECT_FALSE(station->Find(9, found));
    EXPECT_EQ(found, nullptr);
    // Bench.json gives no SlotsCount, and the station still ends up with two.
    EXPECT_EQ(station->SlotsCount, 2);

    // Stone is an ingredient of Axe alone; Planks needs wood, so one recipe comes back.
    const std::vector<ItemQuantity> stone = {{2, 1}};
    const auto withStone = station->GetRecipesWithIngredients(stone);
    ASSERT_EQ(withStone.size(), 1u);
    EXPECT_EQ(withStone[0]->Id, 6);
}

TEST_F(CraftingLoad, BadRecipesAreRefusedNamingTheField) {
    // In order: no result item, a result amount of zero, one item listed twice, and an ingredient
    // quantity of zero. The second column is searched for in the error as it stands, capitals
    // included.
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"$type": "RecipeData", "Id": 1, "Ingredients": []})", "ResultItem"},
        {R"({"$type": "RecipeData", "Id": 1, "ResultItem": "Plank.json", "ResultAmount": 0})", "ResultAmount"},
        {R"({"$type": "RecipeData", "Id": 1, "ResultItem": "Plank.json",
             "Ingredients": [{"Item": "Wood.json"}, {"Item": "Wood.json", "Quantity": 2}]})", "names Wood twice"},
        {R"({"$type": "RecipeData", "Id": 1, "ResultItem": "Plank.json", "Ingredients": [{"Item": "Wood.json", "Quantity": 0}]})",
         "quantity"},
    };
    int i = 0;
    for (const auto& c : cases) {
        const std::string file = "Bad" + std::to_string(i++) + ".json";
        Write(file, c.json);
        // A new database for each case, opened after its file is written, keeps the cases
        // independent of one another.
        Engine::AssetDatabase db(dir.path());
        std::string error;
        EXPECT_EQ(db.TryLoad<RecipeData>(file, error), nullptr) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // The message must also name the file, so that someone with many recipes can find the bad
        // one.
        EXPECT_NE(error.find(file), std::string::npos) << error;
    }
}

TEST(CraftRecipeModel, CraftableOnlyWhenEveryIngredientIsHeld) {
    CraftRecipeModel none;
    // With no ingredients there is nothing to lack, so an empty model counts as craftable.
    EXPECT_TRUE(none.CanCraft());
    CraftRecipeModel model;
    // Each entry is item, required, held. Holding exactly 2 of 2 is enough, as is 5 of 3; the
    // entry added later, 0 of 1, is what turns the answer. The item pointers may be null because
    // only the two numbers are compared here.
    model.Ingredients = {{nullptr, 2, 2}, {nullptr, 3, 5}};
    EXPECT_TRUE(model.CanCraft());
    model.Ingredients.emplace_back(nullptr, 1, 0);
    EXPECT_FALSE(model.CanCraft());
    EXPECT_FALSE(model.Ingredients.back().HasRequiredAmount());
}

// --- The shipped stations and recipes

class ShippedCrafting : public TestSupport::RuntimeFixture {
protected:
    // The asset database belongs to the base fixture, so its SetUp runs first. A failed ASSERT
    // here keeps the test body from running, and the tests use both pointers without checking them
    // again.
    void SetUp() override {
        RuntimeFixture::SetUp();
        stations = assets->Load<AllCraftStationsData>(AllCraftStationsData::AssetPath);
        items = assets->Load<Tolvarin::Core::Items::AllItemsData>("Items/AllItemsData.json");
        ASSERT_NE(stations, nullptr);
        ASSERT_NE(items, nullptr);
    }
    // Gives the station's first recipe whose result has this name, or null when it makes no such
    // thing.
    const RecipeData* Making(const CraftStationData& station, const std::string& result) const {
        for (const RecipeData* recipe : station.Recipes())
            if (recipe->ResultItem->Name == result) return recipe;
        return nullptr;
    }
    const AllCraftStationsData* stations = nullptr;
    const Tolvarin::Core::Items::AllItemsData* items = nullptr;
};

// Ids 7 and -1 belong to no station and give the hands, the same as id 0, so a caller gets a
// usable station for them instead of null.
TEST_F(ShippedCrafting, TheThreeStationsByIdAndAnUnknownIdGivesTheFirst) {
    const struct {
        int id;
        const char* codename;
    } cases[] = {{0, "hands"}, {1, "workbench"}, {2, "fireplace"}, {7, "hands"}, {-1, "hands"}};
    for (const auto& c : cases) {
        const CraftStationData* station = stations->FindStationById(c.id);
        ASSERT_NE(station, nullptr) << c.id;
        EXPECT_EQ(station->Codename, c.codename) << c.id;
        EXPECT_FALSE(station->DisplayName().empty());
        EXPECT_FALSE(station->Description().empty());
    }
}

TEST_F(ShippedCrafting, RecipeIdsAreUniqueAndEveryItemIsInTheCatalogue) {
    // Shared by all stations, so this is stricter than the check a station makes on its own list:
    // an id used once at the hands and once at the workbench fails too. insert reports false in
    // second for a repeat.
    std::set<int> ids;
    int recipes = 0;
    for (const CraftStationData* station : stations->Items) {
        EXPECT_GE(station->SlotsCount, 1) << station->Codename;
        for (const RecipeData* recipe : station->Recipes()) {
            SCOPED_TRACE(recipe->assetPath());
            ++recipes;
            EXPECT_TRUE(ids.insert(recipe->Id).second);
            EXPECT_EQ(items->ItemsById().count(recipe->ResultItem->Id), 1u);
            EXPECT_FALSE(recipe->Ingredients.empty());
            // Ingredients are laid out in the station's slots, so a recipe with more of them than
            // slots could not have each one placed.
            EXPECT_LE(static_cast<int>(recipe->Ingredients.size()), station->SlotsCount);
            for (const auto& ingredient : recipe->Ingredients) EXPECT_EQ(items->ItemsById().count(ingredient.Item->Id), 1u);
        }
    }
    // Guards the loops above, which would pass without checking anything if the stations came out
    // empty.
    EXPECT_GE(recipes, 25);
}

// Each result must be made at the station given, and its first listed ingredient must be the one
// named, so reordering a recipe's ingredients fails here as well. The chain crosses stations: the
// workbench makes the fireplace, the fireplace smelts the ingot, and the ingot goes back to the
// workbench for the axe.
TEST_F(ShippedCrafting, ASurvivalPlayThroughCanBeCraftedFromWhatTheIslandsGive) {
    // Logs give planks and sticks by hand, then the workbench; the rest follows.
    const CraftStationData& hands = *stations->FindStationById(0);
    const CraftStationData& bench = *stations->FindStationById(1);
    const CraftStationData& fire = *stations->FindStationById(2);
    const struct {
        const CraftStationData* station;
        const char* result;
        const char* firstIngredient;
    } cases[] = {
        {&hands, "Planks", "Log"},       {&hands, "Stick", "Planks"},      {&hands, "Workbench", "Planks"},
        {&hands, "Rope", "TallGrass"},   {&bench, "Chest", "Planks"},      {&bench, "Door", "Planks"},
        {&bench, "Bed", "Planks"},       {&bench, "Fireplace", "Cobblestone"}, {&bench, "SailCloth", "Rope"},
        {&bench, "StonePickaxe", "Cobblestone"}, {&bench, "Axe", "IronIngot"}, {&fire, "CookedMeat", "RawMeat"},
        {&fire, "IronIngot", "IronOre"},
    };
    for (const auto& c : cases) {
        const RecipeData* recipe = Making(*c.station, c.result);
        ASSERT_NE(recipe, nullptr) << c.result;
        EXPECT_EQ(recipe->Ingredients.front().Item->Name, c.firstIngredient) << c.result;
        EXPECT_GT(recipe->CraftTime, 0.0f);
    }
}

}  // namespace
