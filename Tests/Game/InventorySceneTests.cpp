// Scene 2 played with the inventories on the real player: a block dug by holding the
// hand key flies into the quick bar, and a tap puts it back into the world (in-process,
// booted through the menu); the real executable's snapshot shows what a scripted dig
// put into the quick bar.
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/StateReport.h"
#include "Game/CreativeSceneFixture.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/ItemPicker.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Player/Dude.h"
#include "Game/PlaySession.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

class InventoryScene : public TestSupport::CreativeSceneFixture {
protected:
    void SetUp() override {
        CreativeSceneFixture::SetUp();
        BootCreativeWorld(60);
    }
    bool Solid(const glm::ivec3& cell) {
        Tolvarin::Core::Worlds::IHittableItem* item = nullptr;
        return dude->TryGetBlockInPosition(cell, item);
    }
    int ItemAt(const glm::ivec3& cell) {
        Tolvarin::Core::Worlds::IHittableItem* item = nullptr;
        return dude->TryGetBlockInPosition(cell, item) && item ? item->ItemId() : -1;
    }
    // Turns the view up (dy > 0) or down one mouse step a frame.
    void Look(int steps, float dy) {
        for (int i = 0; i < steps; ++i) {
            MouseMove(0.0f, dy);
            Frames(1);
        }
    }
    static constexpr int Bedrock = 7, Leaves = 10, Water = 22;
    // One or two cells from the player's column: within the drop's pickup reach.
    static bool NearAhead(const glm::ivec3& cell, const glm::ivec3& feet) {
        int away = std::max(std::abs(cell.x - feet.x), std::abs(cell.z - feet.z));
        return away >= 1 && away <= 2;
    }
    int QuickBarCount() {
        nlohmann::json state = Engine::StateReport::Collect();
        int count = 0;
        for (const auto& slot : state["inventories"]["quickBar"])
            if (slot.is_object()) count += slot["quantity"].get<int>();
        return count;
    }
};

TEST_F(InventoryScene, ADugBlockLandsInTheQuickBarAndATapPlacesItBack) {
    ASSERT_NE(dude, nullptr);
    ASSERT_NE(dude->_inventory, nullptr) << "the scene's player carries its inventories";
    EXPECT_EQ(QuickBarCount(), 0);

    // Stand on open ground and look down until the aim finds a block a cell or two
    // ahead that drops itself (leaves only sometimes drop fruit).
    const glm::ivec3 spawn = glm::ivec3(glm::floor(dude->Position()));
    glm::ivec3 dug(0);
    bool aimed = false;
    for (int dx = 0; dx < 12 && !aimed; dx += 3) {
        for (int dz = 0; dz < 12 && !aimed; dz += 3) {
            int top = spawn.y + 8;
            while (top > 0 && !Solid({spawn.x + dx, top, spawn.z + dz})) --top;
            if (ItemAt({spawn.x + dx, top, spawn.z + dz}) == Leaves) continue;
            dude->RespawnAtPoint(glm::vec3(spawn.x + dx + 0.5f, top + 1.0f, spawn.z + dz + 0.5f));
            Frames(240);  // the respawn fades out and in again (3.5 s), then the player lands
            const glm::ivec3 feet = glm::ivec3(glm::floor(dude->Position()));
            int steps = 0;
            for (; steps < 90; ++steps) {
                auto hit = dude->Hit();
                if (hit.Success && NearAhead(hit.DigPosition, feet)) break;
                Look(1, -5.0f);
            }
            const auto aim = dude->Hit();
            const int id = aim.Success ? ItemAt(aim.DigPosition) : -1;
            if (steps == 90 || id == -1 || id == Leaves || id == Water || id == Bedrock) {
                Look(steps, 5.0f);  // level again for the next place
                continue;
            }
            dug = aim.DigPosition;
            aimed = true;
        }
    }
    ASSERT_TRUE(aimed) << "no open ground near the spawn";

    KeyDown("f");
    for (int i = 0; i < 600 && Solid(dug); ++i) Frames(1);
    KeyUp("f");
    ASSERT_FALSE(Solid(dug)) << "holding the hand digs the block";
    Frames(120);  // the drop settles, touches the player and flies for a second
    EXPECT_EQ(QuickBarCount(), 1);
    const auto hand = Engine::StateReport::Collect()["player"]["selectedItem"];
    ASSERT_TRUE(hand.is_object()) << "the first quick slot is selected and now holds the block";
    EXPECT_EQ(hand["quantity"], 1);
    // Choosing the slot, as its number key does.
    Corvane::Stockroom::CvnInventoryEvent::Trigger(Corvane::Stockroom::CvnInventoryEventType::Select, nullptr,
                                                   dude->_inventory->QuickBarInventory()->InventoryType, {}, 0, 0,
                                                   dude->PlayerId());
    ASSERT_NE(dude->SelectedItem(), nullptr) << "the avatar heard the selection";

    int placed = 0;
    glm::ivec3 placedAt(0);
    auto sub = dude->OnPlaceBlockEvent().Subscribe([&](glm::ivec3 cell) {
        ++placed;
        placedAt = cell;
    });
    const auto before = dude->Hit();
    ASSERT_TRUE(before.Success);
    ASSERT_FALSE(Solid(before.PlacePosition));
    KeyDown("f");
    Frames(3);
    KeyUp("f");
    Frames(3);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(placedAt, before.PlacePosition);
    EXPECT_TRUE(Solid(before.PlacePosition)) << "the tap put the block into the world";
    EXPECT_EQ(QuickBarCount(), 0) << "placing spent the one block";
    EXPECT_EQ(dude->SelectedItem(), nullptr) << "the hand is empty again";
}

// The real executable with a script: looking straight down, a held hand digs down
// through whatever the spawn stands on, and the snapshot shows the drops in the
// quick bar, the first of them in hand.
TEST(InventorySceneExecutable, TheSnapshotShowsWhatWasDugInTheQuickBar) {
    TestSupport::TempDir dir;
    {
        std::ofstream script(dir / "script.txt");
        for (int i = 0; i < 90; ++i) script << 1.0 + i / 60.0 << " mouse move 0 -10\n";
        script << "3.0 key down f\n11.0 key up f\n14.0 quit\n";
    }
    auto result = TestSupport::RunProcess(TOLVARIN_EXE, {"--headless", "--scene", "2", "--fixed-dt", "0.0166667",
                                                         "--data-dir", (dir / "data").string(), "--input-script",
                                                         (dir / "script.txt").string(), "--state-out",
                                                         (dir / "state.json").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    nlohmann::json state = nlohmann::json::parse(TestSupport::ReadText(dir / "state.json"));
    ASSERT_TRUE(state.contains("inventories")) << state.dump();
    int count = 0;
    for (const auto& slot : state["inventories"]["quickBar"])
        if (slot.is_object()) count += slot["quantity"].get<int>();
    EXPECT_GE(count, 1) << state.dump();
    EXPECT_TRUE(state["player"]["selectedItem"].is_object()) << state.dump();
    EXPECT_EQ(state["inventories"]["quickBar"][0]["quantity"], state["player"]["selectedItem"]["quantity"]);
}

// The shared play session without a window: walk, jump, dig the ground ahead, and
// put the block back with a tap.
TEST(InventorySceneExecutable, AScriptedSessionDigsABlockAndPlacesItBack) {
    using namespace TestSupport::PlaySession;
    TestSupport::TempDir dir;
    std::ofstream(dir / "play.txt") << Script;
    auto run = [&](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--scene", "2", "--fixed-dt", FixedDt, "--data-dir",
                                         (dir / (name + "-data")).string(), "--state-out", (dir / (name + ".json")).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto result = TestSupport::RunGame(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return nlohmann::json::parse(TestSupport::ReadText(dir / (name + ".json")), nullptr, false);
    };
    const std::string script = (dir / "play.txt").string();
    const auto landed = run("landed", {"--frames", "60"});
    const auto aimed = run("aimed", {"--input-script", script, "--frames", std::to_string(FrameBeforeDig)});
    const auto dug = run("dug", {"--input-script", script, "--frames", std::to_string(FrameAfterDig)});
    const auto played = run("played", {"--input-script", script});
    ExpectTheBlockWentAndCameBack(landed, aimed, dug, played);
}

}  // namespace
