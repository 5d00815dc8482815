/*
 * Drives a complete player object through spawning, respawning, block placing and inventory use,
 * and checks what reaches its world, stats and listeners. The base setup wires the components
 * while the player is inactive, wakes it, then hands it a recording world and a camera. Aiming
 * asks that recording world which cells are solid, whereas standing and overlap use the physics
 * cells, so a test must fill the one it means to exercise. The inventory tests reuse the same
 * setup through a hook and fill the slots directly before each scenario. Frames have to pass after
 * a change of aim before the hit is read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Assets/Prefab.h"
#include "Engine/Rendering/Camera.h"
#include "Modules/Inventory/InventoryStorage.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/ItemPicker.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/InventoryItemSetupData.h"
#include "Scripts/Core/Items/ItemAmount.h"
#include "Physics/PhysicsFixture.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Worlds/IPlayerWorld.h"
#include "Scripts/Player/Dude.h"
#include "Scripts/Player/PlayerInteractController.h"
#include "Scripts/Player/PlayerMovementController.h"
#include "Scripts/Player/SurvivalPlayerStatsController.h"
#include "Player/PlayerFixture.h"

namespace {

// A world of one kind of answer: records what the player did to it.
class RecordingWorld : public Tolvarin::Core::Worlds::IPlayerWorld {
public:
    // Every cell below y = 0 counts as solid, as do the cells listed in solid. The item is set to
    // null on each call, so the caller never reads a stale pointer.
    bool TryGetBlockInPosition(glm::ivec3 cell, Tolvarin::Core::Worlds::IHittableItem*& item) override {
        item = nullptr;
        return cell.y < 0 || solid.count({cell.x, cell.y, cell.z}) != 0;
    }
    void RemoveBlock(glm::ivec3 cell) override { removed.push_back(cell); }
    bool TryCreatePlayerBlock(const Tolvarin::Core::Items::BlockData*, Tolvarin::Core::Utils::GridOrientationType,
                              glm::ivec3 cell, bool) override {
        // A refusal leaves placed untouched, so its size counts successful placements only. The
        // block itself is ignored, which lets tests pass nullptr.
        if (!accept) return false;
        placed.push_back(cell);
        return true;
    }
    bool TryCreateEnvironmentThing(const Tolvarin::Core::Items::ThingItemData*, glm::ivec3, glm::quat) override {
        return false;
    }
    void RespawnEnemies() override { ++respawns; }

    std::set<std::tuple<int, int, int>> solid;
    std::vector<glm::ivec3> removed, placed;
    bool accept = true;
    int respawns = 0;
};

// The player with its stats, movement and interaction, standing on a physics floor. Derived
// fixtures add components through AddParts.
class DudeTest : public TestSupport::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Floor cells at y = -1 have their top at y = 0, the height of the spawn position. They
        // cover x and z from 10 to 30, so both the spawn and the respawn point have ground below
        // them.
        cells.Fill({10, -1, 10}, {30, -1, 30});
        // Created inactive so that settings, layers and sibling components are all in place before
        // anything wakes.
        player = Engine::GameObject::Create("Player", nullptr, false);
        TestSupport::PlayerCapsule(player->AddComponent<Engine::CharacterController>());
        stats = player->AddComponent<Tolvarin::Player::SurvivalPlayerStatsController>();
        stats->SetWorldSettings(TestSupport::SurvivalWorldSettings(*assets));
        movement = player->AddComponent<Tolvarin::Player::PlayerMovementController>();
        movement->_groundLayers = Engine::LayerMask::FromLayer(Ground);
        interact = player->AddComponent<Tolvarin::Player::PlayerInteractController>();
        dude = player->AddComponent<Tolvarin::Player::Dude>();
        // Must come after the Dude exists, because the inventory parts are initialised with it,
        // and before SetActive.
        AddParts();
        player->SetActive(true);
        auto* eye = Engine::GameObject::Create("Eye");
        eye->transform().SetParent(&player->transform(), false);
        eye->transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        camera = eye->AddComponent<Engine::Camera>();
        dude->SetInput(&input);
        // Both positions are set before SetWorld, since handing over the world is what puts the
        // player at the spawn position.
        dude->SetSpawnPosition({20.0f, 0.0f, 20.0f});
        dude->SetRespawnPosition({15.5f, 3.0f, 15.5f});
        dude->SetWorld(&world, camera);
        // Lets the player come to rest on the floor, so that tests start from a settled state.
        Frames(30);
    }

    // More of the avatar, added before it wakes.
    virtual void AddParts() {}

    Engine::GameObject* player = nullptr;
    Tolvarin::Player::SurvivalPlayerStatsController* stats = nullptr;
    Tolvarin::Player::PlayerMovementController* movement = nullptr;
    Tolvarin::Player::PlayerInteractController* interact = nullptr;
    Tolvarin::Player::Dude* dude = nullptr;
    Engine::Camera* camera = nullptr;
    TestSupport::ScriptedInput input;
    RecordingWorld world;
};

TEST_F(DudeTest, SpawnsAtTheCentreOfTheSavedCellAndOutOfBlocks) {
    // The saved cell 20 becomes 20.5, half a cell in from its corner, on both horizontal axes.
    EXPECT_FLOAT_EQ(dude->Position().x, 20.5f);
    EXPECT_FLOAT_EQ(dude->Position().z, 20.5f);
    // Fills the cell the next spawn position lies in: y = 0.5 is inside a block spanning 0 to 1.
    // Calling SetWorld again repeats the spawn.
    cells.Fill({25, 0, 25}, {25, 0, 25});
    dude->SetSpawnPosition({25.0f, 0.5f, 25.0f});
    dude->SetWorld(&world, camera);
    Engine::PhysicsShape capsule;
    ASSERT_TRUE(dude->_collider->TryGetShape(capsule));
    // A push of almost zero length means the capsule no longer overlaps anything it would have to
    // be moved out of.
    EXPECT_LT(glm::length(Engine::PhysicsWorld::Current().PushOut(capsule, 0.0f, Engine::LayerMask::All, dude->_collider)),
              1e-4f);
}

TEST_F(DudeTest, LeavingTheBoundsRespawnsOnceAtTheRespawnPosition) {
    int placedBefore = static_cast<int>(world.placed.size());
    // Lowered first, so that the 100 read later proves the respawn restored it.
    stats->Stamina().SetValue(40.0f);
    player->transform().SetPosition({2.0f, 3.0f, 20.0f});  // outside the survival respawn bounds
    Frames(1);
    EXPECT_TRUE(dude->isRespawning());
    EXPECT_FALSE(input.enabled);
    Frames(3);
    // The count is read here and again after the sequence ends, so a second respawn on a later
    // frame would show up as 2.
    EXPECT_EQ(world.respawns, 1);
    EXPECT_NEAR(dude->Position().x, 15.5f, 1e-3f);
    EXPECT_EQ(stats->Stamina().Value(), 100.0f);
    dude->TakeDamage(30.0f);  // ignored during the sequence
    // Had the hit of 30 counted, this would read 20.
    EXPECT_EQ(stats->Health().Value(), 50.0f);
    Frames(40);  // 0.5 s wait, then the fade out
    EXPECT_FALSE(dude->isRespawning());
    EXPECT_TRUE(input.enabled);
    EXPECT_EQ(world.respawns, 1);
    // The drop from the respawn point onto the ground never hurt.
    EXPECT_EQ(stats->Health().Value(), 50.0f);
    EXPECT_EQ(static_cast<int>(world.placed.size()), placedBefore);
}

TEST_F(DudeTest, DeathRespawnsWithTheMinimumHealth) {
    // More than the 50 health this setup gives the player, so one hit kills.
    dude->TakeDamage(80.0f);
    Frames(45);
    EXPECT_FALSE(dude->isRespawning());
    EXPECT_EQ(stats->Health().Value(), 10.0f);
    // The respawn position is used as given, 15.5, without another half cell added.
    EXPECT_NEAR(dude->Position().z, 15.5f, 1e-3f);
}

TEST_F(DudeTest, PlacesBlocksOnlyOutsideItselfWhenTheWorldAgrees) {
    int placedCells = 0;
    glm::ivec3 last(0);
    auto sub = dude->OnPlaceBlockEvent().Subscribe([&](glm::ivec3 cell) {
        ++placedCells;
        last = cell;
    });
    // Looking straight down at the ground below the world: the place cell is the player's own.
    camera->transform().SetLocalRotation(Engine::EulerToQuat({90.0f, 0.0f, 0.0f}));
    Frames(1);
    ASSERT_TRUE(dude->Hit().Success);
    // The world would still accept here, so the refusal comes from the player's own check.
    EXPECT_FALSE(dude->TryPlaceBlock(nullptr));
    // Looking ahead at a wall two cells away.
    camera->transform().SetLocalRotation(Engine::EulerToQuat({0.0f, 0.0f, 0.0f}));
    // Only the recording world gets this block; physics does not know it. The eye is at height
    // 1.6, in cell y = 1, and looks along +z from cell z = 20, so the ray meets z = 23 and the
    // place cell is the one before it, z = 22.
    world.solid.insert({20, 1, 23});
    Frames(1);
    ASSERT_TRUE(dude->Hit().Success);
    world.accept = false;
    EXPECT_FALSE(dude->TryPlaceBlock(nullptr));
    world.accept = true;
    EXPECT_TRUE(dude->TryPlaceBlock(nullptr));
    // Two attempts were made at this wall and one was refused by the world, so a count of 1 shows
    // that a refusal raises no event.
    EXPECT_EQ(placedCells, 1);
    EXPECT_EQ(last, glm::ivec3(20, 1, 22));
    // The wall has to go and a frame has to pass, otherwise the old hit would still be valid.
    world.solid.clear();
    Frames(1);
    EXPECT_FALSE(dude->TryPlaceBlock(nullptr));  // no aim
}

TEST_F(DudeTest, DestroyingABlockTellsTheWorldAndTheListeners) {
    int destroyed = 0;
    auto sub = dude->OnDestroyBlockEvent().Subscribe([&](glm::ivec3, int id) { destroyed = id; });
    // The cell is not solid in the recording world; position and id are taken as the caller gives
    // them, and the id reaches the listeners unchanged.
    dude->DestroyBlockAt({3, 4, 5}, 12);
    ASSERT_EQ(world.removed.size(), 1u);
    EXPECT_EQ(world.removed[0], glm::ivec3(3, 4, 5));
    EXPECT_EQ(destroyed, 12);
}

// The avatar with its two inventories (3 main slots, 3 quick slots) and two blocks
// that stack to 10.
class DudeInventoryTest : public DudeTest {
protected:
    // Called from the base SetUp while the player is still inactive, so the inventories wake
    // together with the rest of the avatar.
    void AddParts() override {
        setup.Usable = true;
        setup.MaximumStack = 10;
        setup.ItemPickerTemplate = "ItemPicker";
        // Both blocks point at the one setup member, so a change to it affects dirt and stone
        // alike, and it has to live as long as they do.
        for (auto* block : {&dirt, &stone}) block->Setup = &setup;
        dirt.Id = 2;
        dirt.Name = "Dirt";
        stone.Id = 12;
        stone.Name = "Stone";
        using Tolvarin::Core::Inventory::GameInventoryType;
        auto* storage = player->AddComponent<Tolvarin::DudeInventory::InventoryStorage>();
        main = Engine::GameObject::Create("MainInventory", &player->transform())->AddComponent<Tolvarin::DudeInventory::MainInventory>();
        main->Content.resize(3);
        main->InventoryType = GameInventoryType::None;
        quickBar = Engine::GameObject::Create("QuickBarInventory", &player->transform())
                       ->AddComponent<Tolvarin::DudeInventory::QuickBarInventory>();
        quickBar->Content.resize(3);
        // The type is what a select event carries to address this inventory, so it differs from
        // the one given to the main inventory.
        quickBar->InventoryType = GameInventoryType::Main;
        inventory = player->AddComponent<Tolvarin::Player::InventorySystem>();
        inventory->Init(*dude, storage, main, quickBar);
        dude->_inventory = inventory;
    }
    // Slots written as {item or null, quantity}.
    using Slots = std::vector<std::pair<const Tolvarin::Core::Items::ItemData*, int>>;
    // Overwrites every slot, so nothing survives from an earlier case. Slots missing from the list
    // and null items become empty: {{&dirt, 3}} on three slots gives 3 dirt and two empty slots,
    // and a null entry leaves a gap in the middle. Entries beyond the slot count are ignored.
    static void Fill(Corvane::Stockroom::Inventory& inventory, const Slots& slots) {
        for (std::size_t i = 0; i < inventory.Content.size(); ++i)
            inventory.Content[i] = i < slots.size() && slots[i].first
                                       ? Corvane::Stockroom::InventoryItem(slots[i].first, slots[i].second)
                                       : Corvane::Stockroom::InventoryItem{};
    }
    // Looking ahead at a wall two cells away: the place cell is (20, 1, 22).
    void AimAtTheWall() {
        camera->transform().SetLocalRotation(Engine::EulerToQuat({0.0f, 0.0f, 0.0f}));
        world.solid.insert({20, 1, 23});
        Frames(1);
        // A failed ASSERT in a helper returns from the helper only; the calling test would carry
        // on without an aim.
        ASSERT_TRUE(dude->Hit().Success);
    }

    Corvane::Stockroom::InventoryItemSetupData setup;
    Tolvarin::Core::Items::BlockData dirt, stone;
    Tolvarin::Player::InventorySystem* inventory = nullptr;
    Tolvarin::DudeInventory::MainInventory* main = nullptr;
    Tolvarin::DudeInventory::QuickBarInventory* quickBar = nullptr;
};

TEST_F(DudeInventoryTest, QueriesAndChangesReachBothInventories) {
    Fill(*main, {{&dirt, 3}, {&stone, 1}});
    Fill(*quickBar, {{&dirt, 4}});
    // 3 in the main inventory plus 4 in the quick bar.
    EXPECT_EQ(dude->FindItemQuantity(2), 7);
    std::vector<Tolvarin::Core::ItemQuantity> found;
    const std::uint16_t ids[] = {12, 99, 2};
    // Answers come in the order of the ids asked for, and an id the player does not own, 99, still
    // gets an entry with quantity 0.
    dude->FindInventoryItemsQuantity(ids, found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Id, 12);
    EXPECT_EQ(found[0].Quantity, 1);
    EXPECT_EQ(found[1].Quantity, 0);
    EXPECT_EQ(found[2].Quantity, 7);

    // The main inventory pays first: its 3 dirt go, then 2 of the 4 in the quick bar, which leaves
    // 2 there.
    EXPECT_TRUE(dude->TrySpendInventoryItems({{2, 5}}));
    EXPECT_EQ(main->GetQuantity(2), 0);
    EXPECT_EQ(quickBar->GetQuantity(2), 2);
    EXPECT_FALSE(dude->TrySpendInventoryItems({{12, 2}}));
    EXPECT_EQ(main->GetQuantity(12), 1) << "nothing spent when there is too little";

    EXPECT_TRUE(dude->TryAddItemToMainInventory(&stone, 4));
    EXPECT_EQ(main->GetQuantity(12), 5);
    // The main inventory now holds 5 stone and two empty slots. The dirt needs one of them, which
    // leaves room for 5 + 10 = 15 stone, fewer than 20. Dirt staying at 0 shows that the list is
    // added as a whole or not at all.
    const Tolvarin::Core::ItemAmount rewards[] = {{&dirt, 2}, {&stone, 20}};
    EXPECT_FALSE(dude->TryAddItemsToMainInventory(rewards)) << "no room for 20 more stone";
    EXPECT_EQ(main->GetQuantity(2), 0);
    // The dirt takes an empty slot and the 5 stone fill the existing stack to exactly 10.
    const Tolvarin::Core::ItemAmount fitting[] = {{&dirt, 2}, {&stone, 5}};
    EXPECT_TRUE(dude->TryAddItemsToMainInventory(fitting));
    EXPECT_EQ(main->GetQuantity(2), 2);
    EXPECT_EQ(main->GetQuantity(12), 10);

    const auto folder = dataDir.path() / "CvnData" / "Saves";
    // Removes what earlier saves left behind, so the files found below must come from this call.
    std::filesystem::remove_all(dataDir.path() / "CvnData");
    dude->SaveInventory();
    EXPECT_TRUE(std::filesystem::exists(folder / "MainInventory_Player1.inventory"));
    EXPECT_TRUE(std::filesystem::exists(folder / "QuickBarInventory_Player1.inventory"));
}

TEST_F(DudeInventoryTest, CraftingNeedsAFreeMainSlotAndSpendsTheIngredients) {
    struct Case {
        const char* name;
        Slots mainSlots;
        bool crafted;
        int dirtLeft;
    };
    // The recipe costs 3 dirt, so 4 leave 1 when it succeeds. In the full case the dirt would
    // suffice, but the stack keeps its slot after paying and no slot is free for the result.
    const Case cases[] = {
        {"a free slot", {{&dirt, 4}, {&stone, 1}}, true, 1},
        {"full: nothing spent", {{&dirt, 4}, {&stone, 1}, {&stone, 1}}, false, 4},
        {"too few ingredients", {{&dirt, 2}}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(*main, c.mainSlots);
        // With the quick bar emptied, the quantity checked below counts the main inventory alone.
        Fill(*quickBar, {});
        EXPECT_EQ(dude->TryCraftItem({{2, 3}}), c.crafted);
        EXPECT_EQ(dude->FindItemQuantity(2), c.dirtLeft);
    }
}

TEST_F(DudeInventoryTest, UsingTheSelectedBlockPlacesItAtTheAimAndSpendsOne) {
    struct Case {
        const char* name;
        bool worldAccepts;
        Slots quickSlots;
        int placed, left;
    };
    // Slot 0 is the selected one. The empty hand case keeps its dirt in slot 1, where it must stay
    // untouched.
    const Case cases[] = {
        {"placed", true, {{&dirt, 2}}, 1, 1},
        {"the last one", true, {{&dirt, 1}}, 1, 0},
        {"the world refuses: kept", false, {{&dirt, 2}}, 0, 2},
        {"empty hand", true, {{nullptr, 0}, {&dirt, 2}}, 0, 2},
    };
    // Aiming once is enough: the recording world does not turn placed cells solid, so the place
    // cell is the same in every case.
    AimAtTheWall();
    std::vector<const Tolvarin::Core::Items::ItemData*> announced;
    auto sub = quickBar->OnItemSelectedEvent.Subscribe([&](const Tolvarin::Core::Items::ItemData* item) { announced.push_back(item); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(*quickBar, c.quickSlots);
        world.placed.clear();
        // Cleared after filling and right before the use, so that only announcements made by this
        // use are counted.
        announced.clear();
        world.accept = c.worldAccepts;
        dude->UseEquippedItem();
        // Asserted rather than expected, because the next check reads the first element.
        ASSERT_EQ(static_cast<int>(world.placed.size()), c.placed);
        if (c.placed) {
            EXPECT_EQ(world.placed[0], glm::ivec3(20, 1, 22));
        }
        EXPECT_EQ(quickBar->GetQuantity(2), c.left);
        if (c.quickSlots[0].first) {
            // Any use that went through announces the selection again, so the hand follows.
            ASSERT_EQ(announced.size(), 1u);
            // Spending the last block announces null, which tells listeners that the hand is now
            // empty.
            EXPECT_EQ(announced[0], c.left > 0 ? &dirt : nullptr);
        } else {
            EXPECT_TRUE(announced.empty());
        }
    }
}

TEST_F(DudeInventoryTest, TheAvatarKeepsTheQuickBarSelection) {
    Fill(*quickBar, {{&dirt, 1}, {nullptr, 0}, {&stone, 3}});
    // Slot 2 comes first so that the first expected item differs from the one in slot 0; the gap
    // in slot 1 must then replace the stone with null instead of keeping it.
    for (auto [index, expected] : {std::pair<int, const Tolvarin::Core::Items::ItemData*>{2, &stone}, {1, nullptr}, {0, &dirt}}) {
        Corvane::Stockroom::CvnInventoryEvent::Trigger(Corvane::Stockroom::CvnInventoryEventType::Select, nullptr,
                                                       quickBar->InventoryType, {}, 0, index, dude->PlayerId());
        EXPECT_EQ(dude->SelectedItem(), expected) << "slot " << index;
    }
}

TEST_F(DudeInventoryTest, DeathDropsTheMainInventoryAndKeepsTheQuickBar) {
    Fill(*main, {{&dirt, 3}, {nullptr, 0}, {&stone, 7}});
    Fill(*quickBar, {{&stone, 2}});
    // Far above the health the player has. The checks follow without a frame in between, so the
    // drop has to happen within this call.
    dude->TakeDamage(1000.0f);
    EXPECT_EQ(main->NumberOfFilledSlots(), 0);
    EXPECT_EQ(quickBar->GetQuantity(12), 2);
    auto pickers = Engine::FindObjectsOfType<Corvane::Stockroom::ItemPicker>();
    ASSERT_EQ(pickers.size(), 2u) << "one picker per stack";
    int total = 0;
    for (auto* picker : pickers) total += picker->Quantity;
    // 3 dirt and 7 stone. The gap between them yields no picker, and the 2 stone of the quick bar
    // are not part of the sum.
    EXPECT_EQ(total, 10);
}

}  // namespace
