// Scene 2 played with items in hand by the real executable, headless: bare hands and
// then an axe on the same log (the snapshots show the axe is faster), and a workbench
// placed from the quick bar through its preview.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Platform/StateReport.h"
#include "Game/CreativeSceneFixture.h"
#include "Game/EquipmentSession.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Modules/Inventory/VisualItemPicker.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Things/EnvironmentController.h"
#include "Scripts/Core/Worlds/ThingModel.h"
#include "Scripts/Core/Worlds/Visuals/ModelVisual.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

using namespace TestSupport::EquipmentSession;
using Tolvarin::Core::Items::ThingItemData;
using Tolvarin::Core::Worlds::IHittableItem;

// Tests in the running creative world, with the player settled for 60 frames and both dude and
// world known to exist. They act on the world and the quick bar directly, so no keys are involved.
class EquipmentScene : public TestSupport::CreativeSceneFixture {
protected:
    void SetUp() override {
        CreativeSceneFixture::SetUp();
        BootCreativeWorld(60);
        ASSERT_NE(dude, nullptr);
        world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
        ASSERT_NE(world, nullptr);
    }
    // Gives the block or thing in the cell, or null when the cell is empty, so callers can compare
    // pointers.
    IHittableItem* At(const glm::ivec3& cell) {
        IHittableItem* item = nullptr;
        return dude->TryGetBlockInPosition(cell, item) ? item : nullptr;
    }
    bool Free(const glm::ivec3& cell) {
        IHittableItem* item = nullptr;
        return !dude->TryGetBlockInPosition(cell, item);
    }
    // Puts one item in the slot and selects it. The slot is emptied first so nothing old stays in
    // it, and the selection is sent last because the hand takes what the slot holds at that
    // moment.
    void Hold(const Tolvarin::Core::Items::ItemData* item, int slot) {
        auto* bar = dude->_inventory->QuickBarInventory();
        bar->DestroyItem(slot);
        bar->AddItemAt(Corvane::Stockroom::InventoryItem(item, 1), 1, slot);
        Tolvarin::Game::GameHub::FindEvents()->QuickSlotSelectEvent->Notify(slot);
    }
    // Tests compare this pointer with the data carried by placed and dropped things, not just the
    // ids.
    const ThingItemData* Bed() { return assets->Load<ThingItemData>("Items/Things/Bed.json"); }
    Tolvarin::Core::Worlds::World* world = nullptr;
};

TEST_F(EquipmentScene, ATwoCellThingFillsBothCellsAndDiggingItGivesItBack) {
    const ThingItemData* bed = Bed();
    // Up in the air over the spawn, where both cells are free.
    glm::ivec3 cell = glm::ivec3(glm::floor(dude->Position())) + glm::ivec3(3, 6, 0);
    while (!(Free(cell) && Free(cell + glm::ivec3(0, 0, 1))) && cell.y < 60) ++cell.y;
    // The loop above raised the cell until it and its neighbour at z + 1 were both free, or y
    // reached 60. glm takes w first, so this quaternion is no rotation and the bed's second cell
    // is the one at z + 1.
    ASSERT_TRUE(world->TryCreateEnvironmentThing(bed, cell, glm::quat(1, 0, 0, 0)));
    IHittableItem* near = At(cell);
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near, At(cell + glm::ivec3(0, 0, 1))) << "one thing in both cells";
    EXPECT_EQ(near->ItemId(), bed->Id);
    ASSERT_EQ(world->Environment()->Things().GetAll().size(), 1u);
    EXPECT_NE(world->Environment()->Things().GetAll()[0]->Thing(), nullptr) << "it stands in the scene";
    // Neither a block nor another thing goes into its cells.
    EXPECT_FALSE(world->TryCreatePlayerBlock(assets->Load<Tolvarin::Core::Items::BlockData>("Items/Blocks/Dirt.json"),
                                             Tolvarin::Core::Utils::GridOrientationType::Forward, cell + glm::ivec3(0, 0, 1), false));
    // Shifted by one, this bed would need the cells at z + 1 and z + 2. Only the first is taken,
    // and that is enough to refuse it.
    EXPECT_FALSE(world->TryCreateEnvironmentThing(bed, cell + glm::ivec3(0, 0, 1), glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(world->Environment()->Things().GetAll().size(), 1u);

    // Dug until it breaks: its cells empty and it drops itself, shown by its model.
    near->Hit(dude, 1, 2.5f);
    EXPECT_FALSE(near->IsDestroyed());
    // Back to full health, so the next hit, worth exactly TotalHealth, has to break the bed
    // without help from the weak hit.
    near->ResetHealth();
    near->Hit(dude, bed->TotalHealth, 2.5f);
    Frames(1);
    EXPECT_TRUE(Free(cell));
    EXPECT_TRUE(Free(cell + glm::ivec3(0, 0, 1)));
    EXPECT_TRUE(world->Environment()->Things().GetAll().empty());
    // The bed filled two cells but is one thing, so a single drop is expected.
    auto pickers = runtime->FindObjectsOfType<Tolvarin::DudeInventory::ThingItemPicker>();
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0]->Data, bed);
    EXPECT_NE(pickers[0]->GetComponentInChildren<Tolvarin::Core::Worlds::ModelVisual>(), nullptr);
}

// Slots count from 0, so 5 is the last of the six and 6 the first outside. An empty slot can still
// be selected and empties the hand, while a slot out of range leaves the selection as it was.
TEST_F(EquipmentScene, QuickSlotSelectionPutsTheItemInHand) {
    const auto* axe = assets->Load<Tolvarin::Core::Items::ItemData>("Items/Tools/Axe.json");
    Hold(axe, 2);
    Frames(1);
    auto player = Engine::StateReport::Collect()["player"];
    ASSERT_TRUE(player["inHand"].is_object()) << player.dump();
    EXPECT_EQ(player["inHand"]["id"], axe->Id);
    EXPECT_EQ(Engine::StateReport::Collect()["inventories"]["selectedQuickSlot"], 2);
    auto* events = Tolvarin::Game::GameHub::FindEvents();
    events->QuickSlotSelectEvent->Notify(5);  // an empty slot
    Frames(1);
    EXPECT_TRUE(Engine::StateReport::Collect()["player"]["inHand"].is_null());
    events->QuickSlotSelectEvent->Notify(6);  // past the six slots: ignored
    Frames(1);
    EXPECT_EQ(Engine::StateReport::Collect()["inventories"]["selectedQuickSlot"], 5);
}

TEST_F(EquipmentScene, AThingIsNotPlacedWhenAnyOfItsCellsIsTaken) {
    const ThingItemData* bed = Bed();
    // A platform of our own up in the air, so the aim finds flat ground ahead.
    const auto* dirt = assets->Load<Tolvarin::Core::Items::BlockData>("Items/Blocks/Dirt.json");
    const glm::ivec3 centre = glm::ivec3(glm::floor(dude->Position())) + glm::ivec3(0, 12, 0);
    // Seven by seven blocks, 49 in all, with the player's cell in the middle, so there are three
    // cells of flat ground on each side.
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z)
            world->TryCreatePlayerBlock(dirt, Tolvarin::Core::Utils::GridOrientationType::Forward, centre + glm::ivec3(x, 0, z), false);
    // The middle of the centre block's top face: a centre of (10, 20, 10) puts the player at
    // (10.5, 21, 10.5), which is why the feet cell is one above centre.
    dude->RespawnAtPoint(glm::vec3(centre) + glm::vec3(0.5f, 1.0f, 0.5f));
    Frames(90);
    const glm::ivec3 feet = glm::ivec3(glm::floor(dude->Position()));
    ASSERT_EQ(feet.y, centre.y + 1) << "standing on the platform";
    // Look down until the aim rests on the platform a cell or more ahead.
    auto aheadOnTheGround = [&] {
        // All three conditions matter: something is hit, the place cell is at least one ahead so
        // the bed does not land on the player, and it is level with the feet, so the aim is on the
        // platform's top.
        const auto hit = dude->Hit();
        return hit.Success && hit.PlacePosition.z - feet.z >= 1 && hit.PlacePosition.y == feet.y;
    };
    // The view moves in small steps with a frame after each, because the aim is worked out from
    // the new view. The limit of 120 ends the loop if the aim never fits.
    for (int i = 0; i < 120 && !aheadOnTheGround(); ++i) {
        MouseMove(0.0f, -5.0f);
        Frames(1);
    }
    ASSERT_TRUE(aheadOnTheGround()) << Engine::StateReport::Collect()["player"].dump();
    Hold(bed, 0);
    Frames(2);
    auto preview = Engine::StateReport::Collect()["player"]["preview"];
    ASSERT_TRUE(preview.is_object() && preview["shown"] == true) << preview.dump();
    ASSERT_EQ(preview["cells"].size(), 2u);
    // The second cell is read from the preview, not worked out from the bed's size, so the test
    // holds whichever way the bed is turned.
    const glm::ivec3 far(preview["cells"][1][0].get<int>(), preview["cells"][1][1].get<int>(), preview["cells"][1][2].get<int>());
    // Only the far cell is taken: the place cell alone would let the bed through.
    ASSERT_TRUE(world->TryCreatePlayerBlock(assets->Load<Tolvarin::Core::Items::BlockData>("Items/Blocks/Dirt.json"),
                                            Tolvarin::Core::Utils::GridOrientationType::Forward, far, false));
    Frames(1);
    EXPECT_EQ(Engine::StateReport::Collect()["player"]["preview"]["canPlace"], false);
    // The preview only reports; placing has its own check, and both must refuse while the far cell
    // is filled.
    EXPECT_FALSE(dude->TryPlaceThing(const_cast<ThingItemData*>(bed)));
    EXPECT_TRUE(world->Environment()->Things().GetAll().empty());
    // Nothing else changes here, so canPlace turning true again shows that the far cell alone was
    // blocking.
    world->RemoveBlock(far);
    Frames(1);
    EXPECT_EQ(Engine::StateReport::Collect()["player"]["preview"]["canPlace"], true);
    EXPECT_TRUE(dude->TryPlaceThing(const_cast<ThingItemData*>(bed)));
    ASSERT_EQ(world->Environment()->Things().GetAll().size(), 1u);
    // The placed bed lists its cells in the same order as the preview, with the far one last.
    EXPECT_EQ(world->Environment()->Things().GetAll()[0]->GetGridPositions().back(), far);
}

// Runs the game as a separate process, five times with the same script. Each limited run stops at
// a chosen frame and writes its state there, so the snapshots are points along one and the same
// session.
TEST(EquipmentSceneExecutable, BareHandsThenAnAxeOnALogAndAWorkbenchPlacedFromTheQuickBar) {
    TestSupport::TempDir dir;
    std::ofstream(dir / "play.txt") << Script;
    WriteQuickBar(dir / "seed");
    // EXPECT is used because a fatal ASSERT cannot return from a lambda that gives back a value.
    // Text that does not parse yields a discarded JSON value instead of an exception, so the
    // checks on its contents fail later.
    auto run = [&](const std::string& name, std::vector<std::string> extra) {
        const auto data = dir / (name + "-data");
        // Each run gets its own copy of the prepared quick bar; with a shared folder, whatever one
        // run saved would change the start of the next.
        std::filesystem::copy(dir / "seed", data, std::filesystem::copy_options::recursive);
        std::vector<std::string> args = {"--headless", "--scene", "2", "--fixed-dt", FixedDt, "--data-dir", data.string(),
                                         "--input-script", (dir / "play.txt").string(), "--state-out",
                                         (dir / (name + ".json")).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto result = TestSupport::RunGame(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return nlohmann::json::parse(TestSupport::ReadText(dir / (name + ".json")), nullptr, false);
    };
    const auto bare = run("bare", {"--frames", std::to_string(FrameBareHandsDig)});
    const auto axe = run("axe", {"--frames", std::to_string(FrameAxeDig)});
    const auto axeDone = run("axeDone", {"--frames", std::to_string(FrameAxeDone)});
    const auto preview = run("preview", {"--frames", std::to_string(FramePreview)});
    // No frame limit here, so this run plays past the points where the others stop.
    const auto played = run("played", {});
    ExpectFastDiggingAndTheWorkbenchStands(bare, axe, axeDone, played);
    // Before the tap the preview showed the workbench's one cell, free to place.
    ASSERT_TRUE(preview["player"]["preview"].is_object()) << preview["player"].dump();
    EXPECT_EQ(preview["player"]["preview"]["id"], WorkbenchId);
    EXPECT_EQ(preview["player"]["preview"]["canPlace"], true);
    ASSERT_EQ(preview["player"]["preview"]["cells"].size(), 1u);
    // The two values come from different runs. They can be compared because the fixed time step
    // and the shared script lead both to the same aim.
    EXPECT_EQ(played["things"][0]["cell"], preview["player"]["preview"]["cells"][0]);
}

}  // namespace
