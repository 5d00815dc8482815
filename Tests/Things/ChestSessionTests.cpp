// A survival session with the island's chest: the player walks up to it, E opens it
// beside the inventory, a stack is dragged out into the grid, and after a restart
// the stack is in the inventory file and no longer in the chest.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/UITestDriver.h"
#include "Input/InputTestSupport.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Things/Chests/ChestModel.h"
#include "Scripts/Core/Things/EnvironmentController.h"
#include "Scripts/Core/Things/ThingBase.h"
#include "Scripts/Core/Worlds/ThingModel.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Things/Chests/ChestThing.h"
#include "Scripts/Game/UI/Chests/ChestScreen.h"
#include "Scripts/Player/Dude.h"

namespace {

using Tolvarin::Core::Worlds::ThingModel;
using Tolvarin::Game::GameHub;

constexpr int ChestId = 303, Planks = 9;

// Plays one session through real input and then a second on the same data. The world and dude
// pointers belong to the runtime of the latest Boot() and dangle once that runtime is destroyed.
class ChestSession : public TestSupport::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // The reset is a static call, so the state it clears is shared by the tests in this
        // process; clearing it before and after keeps one test's storage out of the next.
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    void TearDown() override {
        InputFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // Scene 0 is loaded and stepped once before scene 1, which holds the world and the player. The
    // pointers are looked up anew on each call because a restart replaces both objects.
    void Boot(int frames) {
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(1);
        Frames(frames);
        world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
        dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
        ASSERT_TRUE(world && dude);
    }
    // Searches the column from the top down for the first block and returns the cell above it: a
    // highest block at y = 6 gives y = 7. A column without blocks gives y = 0.
    glm::ivec3 Standing(int x, int z) {
        for (int y = world->WorldSettings().WorldSize.y - 1; y > 0; --y) {
            Tolvarin::Core::Worlds::IHittableItem* item = nullptr;
            if (world->TryGetBlockInPosition({x, y - 1, z}, item)) return {x, y, z};
        }
        return {x, 0, z};
    }
    // The cast gives null when nothing is hit and also when the hit is something other than a
    // thing, such as a block.
    ThingModel* Aimed() { return dynamic_cast<ThingModel*>(dude->Hit().HitItem); }
    // Adds up the main inventory and the quick bar, so the result does not depend on which of them
    // holds a stack.
    int Carried(int id) const {
        int n = 0;
        for (const auto& slot : dude->_inventory->MainInventory()->Content)
            if (!slot.IsEmpty() && slot.ItemId() == id) n += slot.Quantity;
        for (const auto& slot : dude->_inventory->QuickBarInventory()->Content)
            if (!slot.IsEmpty() && slot.ItemId() == id) n += slot.Quantity;
        return n;
    }

    Tolvarin::Core::Worlds::World* world = nullptr;
    Tolvarin::Player::Dude* dude = nullptr;
};

TEST_F(ChestSession, EOpensTheChestAndAStackDraggedOutIsCarriedAfterARestart) {
    Boot(3);
    auto& chests = world->Environment()->FindThings(ChestId).GetAll();
    ASSERT_FALSE(chests.empty()) << "the island has a chest";
    ThingModel* target = chests[0];
    auto* chest = dynamic_cast<Tolvarin::Game::Things::ChestThing*>(target->Thing());
    ASSERT_TRUE(chest && chest->Model());
    // Something to take out: 12 planks in the chest's first slot.
    chest->Model()->StoredItems[0] = {GameHub::One()->FindItemById(Planks), 12};
    // The player may already carry planks, so later checks compare with this count.
    const int before = Carried(Planks);

    const glm::ivec3 at = target->GridPosition();
    // Four cells to the -x side of the chest, centred in the cell and slightly above the ground: a
    // chest at x = 20 puts the player at x = 16.5.
    dude->RespawnAtPoint(glm::vec3(Standing(at.x - 4, at.z)) + glm::vec3(0.5f, 0.1f, 0.5f));
    // A second and a half for the player to settle before walking.
    Frames(90);
    // A yaw of 90 degrees faces +x, towards the chest.
    dude->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    KeyDown("w");
    // Walks for at most 240 frames (4 s), tilting the view a little every fourth frame until the
    // aim meets the chest. A blocked path therefore ends in the failed check below, with the
    // player's state printed.
    for (int i = 0; i < 240 && Aimed() != target; ++i) {
        if (i % 4 == 0) MouseMove(0.0f, -6.0f);
        Frames(1);
    }
    KeyUp("w");
    ASSERT_EQ(Aimed(), target) << Engine::StateReport::Collect()["player"].dump();
    Tap("e");
    Frames(2);
    auto* screen = runtime->FindObjectOfType<Tolvarin::Game::UI::ChestScreen>();
    ASSERT_TRUE(screen && screen->IsOpen());
    // The screen works on the chest's own model, not a copy, so a drag in the interface changes
    // what the chest holds.
    EXPECT_EQ(screen->Model(), chest->Model());

    ASSERT_TRUE(Engine::UITestDriver::Drag("ChestSlot 0/Icon", "MainInventory/Slot 5"));
    Frames(2);
    // This and the next check belong together: the planks arrive and the slot empties, so the
    // stack was moved and not duplicated.
    EXPECT_EQ(Carried(Planks), before + 12);
    EXPECT_TRUE(chest->Model()->StoredItems[0].IsEmpty());
    Tap("escape");

    // Quit as closing the window does, then start again on the same data folder.
    runtime->Shutdown();
    // The old runtime goes first, so anything it stores while closing is done before the
    // preferences are saved and read again for the second run.
    runtime.reset();
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Reload();
    Corvane::Tools::CvnStorageInitializer::Reset();
    runtime = std::make_unique<Engine::Runtime>(1.0 / 60.0);
    // The input subscription was tied to the old runtime; the new one gets no input until it is
    // attached.
    inputSub = Engine::InputSystem::Get().AttachTo(*runtime);
    Boot(3);
    EXPECT_EQ(Carried(Planks), before + 12) << "the planks are in the inventory file";
    // The earlier chest pointers died with the first runtime, so the chest is found again in the
    // new world.
    auto& again = world->Environment()->FindThings(ChestId).GetAll();
    ASSERT_FALSE(again.empty());
    auto* reloaded = dynamic_cast<Tolvarin::Game::Things::ChestThing*>(again[0]->Thing());
    ASSERT_TRUE(reloaded && reloaded->Model());
    EXPECT_TRUE(reloaded->Model()->StoredItems[0].IsEmpty()) << "and not back in the chest";
}

}  // namespace
