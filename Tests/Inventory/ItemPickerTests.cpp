/*
 * Lets item pickers run in the physics world, frame by frame at sixty to the second. A touch by
 * the player starts a flight of one second, after which the target is offered the whole quantity
 * and answers how much it took. The picker then disappears, or lies down again with the rest.
 * Targets are moved by hand, and a few frames must pass before the physics can notice a touch or
 * its end.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Inventory/InventoryFixture.h"
#include "Modules/Inventory/ItemPicker.h"
#include "Scripts/Core/Inventory/IItemPickerTarget.h"

using Corvane::Stockroom::ItemPicker;
using Tolvarin::Core::Inventory::GameInventoryType;

namespace {

// Stands in for the player's inventories: takes at most `room` items per pick.
class FakeTarget : public Engine::Component, public Tolvarin::Core::Inventory::IItemPickerTarget {
public:
    int room = 1000;
    int taken = 0;
    int picks = 0;
    // Counts the pick even when nothing is taken, so tests can tell a refused offer from none.
    // `room` shrinks with each pick: with room 3 and 20 offered it takes 3, and then 0 the next
    // time.
    int AcceptPickedItems(const Tolvarin::Core::Items::ItemData&, int quantity, GameInventoryType) override {
        ++picks;
        int take = std::min(quantity, room);
        room -= take;
        taken += take;
        return take;
    }
};

class ItemPickers : public TestSupport::InventoryFixture {
protected:
    // Drops fall under physics and need the floor at height 0 to land on.
    void SetUp() override {
        InventoryFixture::SetUp();
        Engine::PhysicsWorld::Current().SetFloor(0.0f, 0);
    }
    // isPlayer false: something that takes items but is not the player character.
    FakeTarget* Target(const glm::vec3& at, bool isPlayer = true) {
        auto* go = Engine::GameObject::Create("Player");
        go->transform().SetPosition(at);
        // Kinematic, so the target stays where the test puts it and does not fall or get pushed
        // away.
        go->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
        go->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
        // Body and collider are the same either way, so this component is all that sets a player
        // apart.
        if (isPlayer) go->AddComponent<TestSupport::FakePlayerComponent>();
        return go->AddComponent<FakeTarget>();
    }
    ItemPicker* Drop(const Tolvarin::Core::Items::ItemData* item, int quantity, const glm::vec3& at) {
        auto* go = Engine::Prefabs::Instantiate("BlockItemPicker");
        go->transform().SetPosition(at);
        auto* picker = go->GetComponent<ItemPicker>();
        picker->Init(item, quantity);
        return picker;
    }
    static int Pickers() { return static_cast<int>(Engine::FindObjectsOfType<ItemPicker>().size()); }
};

TEST_F(ItemPickers, ADropSettlesOnTheGround) {
    auto* picker = Drop(Item(12, "Stone", 10), 1, {0.5f, 3.5f, 0.5f});
    Frames(120);
    // It rests a quarter unit above the floor after falling from 3.5 for two seconds.
    EXPECT_NEAR(picker->transform().position().y, 0.25f, 1e-3f);
    EXPECT_FALSE(picker->IsPicked());
}

TEST_F(ItemPickers, TouchingFliesToThePlayerForOneSecondThenHandsEverythingOver) {
    auto* target = Target({10.0f, 0.0f, 10.0f});
    auto* picker = Drop(Item(12, "Stone", 10), 4, {0.0f, 0.0f, 0.0f});
    picker->_rigidbody->SetKinematic(true);  // no settling: this test is about the flight
    Frames(2);
    EXPECT_FALSE(picker->IsPicked());

    target->transform().SetPosition({0.3f, 0.0f, 0.0f});
    Frames(2);
    ASSERT_TRUE(picker->IsPicked());
    Frames(30);  // half a second: still on the way, nothing handed over
    EXPECT_EQ(target->picks, 0);
    // Picker and player are both at height 0, so being above 0.1 halfway shows that the flight
    // rises in an arc.
    EXPECT_GT(picker->transform().position().y, 0.1f);
    Frames(40);
    EXPECT_EQ(target->taken, 4);
    // The picker needs one more frame after the handover to be gone.
    Frames(1);
    EXPECT_EQ(Pickers(), 0);
}

TEST_F(ItemPickers, OnlyThePlayerPicksItUp) {
    auto* target = Target({0.2f, 0.0f, 0.0f}, false);
    auto* picker = Drop(Item(12, "Stone", 10), 2, {0.0f, 0.25f, 0.0f});
    // Longer than the one-second flight, so a pick would have been completed by now and not merely
    // be late.
    Frames(70);
    EXPECT_FALSE(picker->IsPicked());
    EXPECT_EQ(target->picks, 0);
    EXPECT_EQ(Pickers(), 1);
}

TEST_F(ItemPickers, WhatDoesNotFitStaysPickable) {
    auto* target = Target({0.2f, 0.0f, 0.0f});
    target->room = 3;
    auto* picker = Drop(Item(12, "Stone", 10), 20, {0.0f, 0.25f, 0.0f});
    Frames(70);
    EXPECT_EQ(target->taken, 3);
    EXPECT_EQ(picker->RemainingQuantity, 17);
    EXPECT_FALSE(picker->IsPicked());

    // No room at all: it lies again instead of hanging picked.
    target->transform().SetPosition({50.0f, 0.0f, 0.0f});
    // The player has to leave and be seen as gone, so that coming back counts as a new touch.
    Frames(2);
    target->transform().SetPosition(picker->transform().position());
    Frames(70);
    // The second offer was made and took nothing, since the first had used up the room of 3. The
    // 17 must be unchanged.
    EXPECT_EQ(target->picks, 2);
    EXPECT_EQ(picker->RemainingQuantity, 17);
    EXPECT_FALSE(picker->IsPicked());

    // With room again the rest goes the next time the player comes by.
    target->room = 100;
    target->transform().SetPosition({50.0f, 0.0f, 0.0f});
    Frames(2);
    target->transform().SetPosition(picker->transform().position());
    Frames(70);
    // 3 from the first pick and the remaining 17 now: all 20 arrived.
    EXPECT_EQ(target->taken, 20);
    EXPECT_EQ(Pickers(), 0);
}

TEST_F(ItemPickers, DroppedItemsBecomePickersWithThePickupRadius) {
    auto* stone = Item(12, "Stone", 10, "BlockItemPicker");
    // The second argument is the pickup radius, which must reach the sphere of the picker made
    // from the item's own template.
    stone->DropItemsAt({2.5f, 1.5f, 2.5f}, 2.5f);
    auto pickers = Engine::FindObjectsOfType<ItemPicker>();
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0]->Data, stone);
    EXPECT_EQ(pickers[0]->Quantity, 1);
    EXPECT_FLOAT_EQ(pickers[0]->_pickupSphere->radius(), 2.5f);
}

}  // namespace
