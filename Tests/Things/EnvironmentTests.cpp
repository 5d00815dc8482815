// The world's population: things from a world's records (bad records skipped),
// saved back with their status and text, placed by the player, broken into drops.
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Modules/Inventory/ItemPicker.h"
#include "Scripts/Core/Inventory/BaseItemPicker.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/StateReport.h"
#include "Things/ThingsFixture.h"

namespace {

using namespace TestSupport;

class Environment : public ThingsFixture {};

TEST_F(Environment, LoadsTheRecordsItCanPlaceAndLogsTheRest) {
    const auto* bed = Thing("Bed");
    const auto* workbench = Thing("Workbench");
    Engine::LogCapture log;
    Load({At(workbench, {1, 0, 1}),
          Record(999, 3, 0, 3, 1, 0, ""),      // an id no thing has
          At(bed, {1, 0, 0}),                  // its second cell is the workbench's
          At(bed, {11, 0, 11}),                // its second cell leaves the world
          At(workbench, {2, 0, 2}, 1, 3, "x")});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to find thing with Id = 999"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Bed at (1, 0, 0) overlaps another thing"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Bed at (11, 0, 11) leaves the world"));
    ASSERT_EQ(environment->Things().GetAll().size(), 2u);
    EXPECT_EQ(environment->FindThings(workbench).GetAll().size(), 2u);
    EXPECT_TRUE(environment->FindThings(bed).IsEmpty());
    // Nothing of the refused bed was left in the cells.
    EXPECT_EQ(Occupant({1, 0, 0}), nullptr);
    EXPECT_EQ(Occupant({11, 0, 11}), nullptr);
    EXPECT_EQ(Placed({2, 0, 2})->gameObject()->name(), "Workbench_(2, 0, 2)");

    auto report = Engine::StateReport::Collect()["things"];
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[1]["cell"], nlohmann::json::parse("[2,0,2]"));
    EXPECT_EQ(report[1]["status"], 3);
}

TEST_F(Environment, ASolidBlockRefusesAThingAndAFlowerGivesWay) {
    Load({});
    Put({4, 0, 4}, stone);
    Put({6, 0, 6}, flower);
    world->GetWorldToSave();  // forget the edits above
    const auto* chest = Thing("Chest");
    Engine::LogCapture log;
    EXPECT_FALSE(environment->TryCreateThing(chest, {4, 0, 4}, glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(Occupant({4, 0, 4})->ItemId(), stone->Id) << "the stone is kept";
    ASSERT_TRUE(environment->TryCreateThing(chest, {6, 0, 6}, glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(Occupant({6, 0, 6})->ItemId(), chest->Id);
    // The flower's chunk is saved without it, so a reload shows no flower under the chest.
    auto save = world->GetWorldToSave();
    ASSERT_EQ(save.Chunks.size(), 1u);
    for (const auto& block : save.Chunks[0].Blocks) EXPECT_NE(block.BlockId, flower->Id);
}

TEST_F(Environment, SavesStatusAndTextAndLoadsThemBack) {
    const auto* chest = Thing("Chest");
    const auto* bed = Thing("Bed");
    Load({At(chest, {3, 0, 3}, 1, 2, "301:4;;"), At(bed, {5, 0, 5}, 3, 7, "left over")});
    // A thing the player places joins the save: quarter turns keep their facing.
    ASSERT_TRUE(environment->TryCreateThing(bed, {8, 0, 2}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))));
    auto things = world->GetWorldToSave().Things;
    ASSERT_EQ(things.size(), 3u);
    auto find = [&](int x) {
        for (const auto& t : things)
            if (t.GridPositionX == x) return t;
        ADD_FAILURE() << "no thing at x " << x;
        return Record();
    };
    // A chest keeps its status and saves its 20 slots: an id this catalogue does not
    // know is an empty slot.
    EXPECT_EQ(find(3).Status, 2);
    EXPECT_EQ(find(3).AdditionalData, std::string(20, ';'));
    // A bed keeps its status but saves no text, whatever it was given.
    EXPECT_EQ(find(5).Status, 7);
    EXPECT_EQ(find(5).AdditionalData, "");
    EXPECT_EQ(find(5).Orientation, 3);
    EXPECT_EQ(find(8).Orientation, static_cast<std::uint8_t>(GridOrientationType::Left));
    EXPECT_EQ(find(8).Status, 0);

    Load(things);
    auto again = world->GetWorldToSave().Things;
    ASSERT_EQ(again.size(), 3u);
    for (std::size_t i = 0; i < things.size(); ++i) {
        EXPECT_EQ(again[i].ThingId, things[i].ThingId);
        EXPECT_EQ(again[i].GridPositionX, things[i].GridPositionX);
        EXPECT_EQ(again[i].Orientation, things[i].Orientation);
        EXPECT_EQ(again[i].Status, things[i].Status);
        EXPECT_EQ(again[i].AdditionalData, things[i].AdditionalData);
    }
}

TEST_F(Environment, ABrokenThingDropsOnTheCellAboveFreesItsCellsAndLeavesTheSave) {
    const auto* workbench = Thing("Workbench");
    Load({At(workbench, {2, 5, 7})});
    auto* model = Model({2, 5, 7});
    ASSERT_NE(model, nullptr);
    int destroyed = 0;
    auto token = model->OnThingDestroy.Subscribe([&](Tolvarin::Core::Worlds::ThingModel&) { ++destroyed; });
    model->Hit(nullptr, workbench->TotalHealth - 1, 2.5f);
    EXPECT_FALSE(model->IsDestroyed());
    model->Hit(nullptr, 1, 2.5f);
    EXPECT_TRUE(model->IsDestroyed());
    // Aimed at again before the frame ends: no second drop, no second event.
    model->Hit(nullptr, 5, 2.5f);
    EXPECT_EQ(destroyed, 1);
    auto pickers = Engine::Runtime::Get().FindObjectsOfType<Tolvarin::Core::Inventory::BaseItemPicker>();
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(glm::ivec3(glm::floor(pickers[0]->transform().position())), glm::ivec3(2, 6, 7));
    EXPECT_EQ(Occupant({2, 5, 7}), nullptr);
    EXPECT_TRUE(world->GetWorldToSave().Things.empty());
    Frames(2);
    EXPECT_TRUE(environment->Things().GetAll().empty());
}

TEST_F(Environment, FindThingsOfAnIdWithNoneIsTheSameEmptyCollection) {
    Load({});
    auto& first = environment->FindThings(Thing("Bed"));
    EXPECT_EQ(&first, &environment->FindThings(Thing("Door")));
    EXPECT_TRUE(first.IsEmpty());
    // Removing what is not there still tells the watchers.
    int changed = 0;
    auto token = first.OnChanged.Subscribe([&](auto&) { ++changed; });
    EXPECT_FALSE(first.TryRemove(nullptr));
    EXPECT_EQ(changed, 0);
    Tolvarin::Core::Things::ItemEntityCollection own;
    auto ownToken = own.OnChanged.Subscribe([&](auto&) { ++changed; });
    Load({At(Thing("Bed"), {1, 0, 1})});
    EXPECT_FALSE(own.TryRemove(environment->Things().GetAll()[0]));
    EXPECT_EQ(changed, 1);
}

}  // namespace
