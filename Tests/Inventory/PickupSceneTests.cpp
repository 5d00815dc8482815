/*
 * Plays one pickup from the broken block to the saved files, using the shipped item catalogue.
 * Loading the scene builds the player rig, hitting a block until its health is gone releases the
 * drop, and the frames that follow carry it into the inventory. The result is then read through
 * the inventory system, the state report and the files on disk. The scene must be loaded before
 * the block is hit, since the rig does not exist earlier.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/StateReport.h"
#include "Inventory/PlayerInventoryRig.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Worlds/BlockModel.h"

using TestSupport::PlayerInventoryRig;

namespace {

// In the creative scene: a dug dirt block's drop flies to the player and lands in the
// quick bar, the snapshot shows it, and saving writes the creative inventory files.
class PickupScene : public TestSupport::InventoryFixture {};

TEST_F(PickupScene, ADugBlockEndsUpInTheQuickBarAndItsFile) {
    auto* catalogue = assets->Load<Tolvarin::Core::Items::AllItemsData>("Items/AllItemsData.json");
    ASSERT_NE(catalogue, nullptr);
    const Tolvarin::Core::Items::BlockData* dirt = catalogue->BlocksById().at(2);
    std::unique_ptr<PlayerInventoryRig> rig;
    // The callback runs inside LoadSceneNow, so rig is null until then and the player is created
    // as part of the scene.
    runtime->RegisterScene(2, "CreativeWorld", [&] {
        Engine::PhysicsWorld::Current().SetFloor(0.0f, 0);
        rig = std::make_unique<PlayerInventoryRig>(4, 3, catalogue);
        rig->player->transform().SetPosition({3.5f, 0.0f, 1.5f});
        auto* capsule = rig->player->AddComponent<Engine::CharacterController>();
        capsule->SetHeight(1.8f);
        capsule->SetRadius(0.3f);
        // The centre sits at half the height, 1.8 / 2 = 0.9, so the capsule's foot is at the
        // player's position on the floor.
        capsule->SetCenter({0.0f, 0.9f, 0.0f});
    });
    runtime->LoadSceneNow(2);

    Tolvarin::Core::Worlds::BlockModel block(dirt, {1, 0, 1}, Tolvarin::Core::Utils::GridOrientationType::Forward);
    // Each hit takes 1, so TotalHealth hits are just enough to break the block.
    for (int hit = 0; hit < dirt->TotalHealth; ++hit) block.Hit(nullptr, 1, 2.5f);
    Frames(90);  // settle, touch, one second of flight

    EXPECT_EQ(rig->system->CalculateItemQuantityInInventories(2), 1);
    nlohmann::json state = Engine::StateReport::Collect();
    ASSERT_TRUE(state.contains("inventories")) << state.dump();
    // Items are reported by inventory id, which is the number, an underscore and the name.
    EXPECT_EQ(state["inventories"]["quickBar"][0]["item"], "2_Dirt");
    EXPECT_EQ(state["inventories"]["quickBar"][0]["quantity"], 1);

    rig->system->Save();
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "CvnData" / "CreativeMode" / "QuickBarInventory_Player1.inventory"));
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "CvnData" / "CreativeMode" / "MainInventory_Player1.inventory"));
}

}  // namespace
