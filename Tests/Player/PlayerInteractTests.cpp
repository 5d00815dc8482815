#include <gtest/gtest.h>

#include "Engine/Rendering/Camera.h"
#include "Player/PlayerFixture.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Player/PlayerInteractController.h"

namespace {

using TestSupport::PlayerFixture;

// A block with health that counts its hits and resets.
class CountingBlock : public Tolvarin::Core::Worlds::IHittableItem {
public:
    explicit CountingBlock(int total) : total(total), health(total) {}
    int ItemId() const override { return 3; }
    int TotalHealth() const override { return total; }
    bool IsDestroyed() const override { return health <= 0; }
    void Hit(Tolvarin::Core::Players::IDudePlayer*, int damage, float radius) override {
        ++hits;
        health -= damage;
        pickupRadius = radius;
    }
    void ResetHealth() override {
        ++resets;
        health = total;
    }
    std::vector<glm::ivec3> GetGridPositions() const override { return {}; }
    bool IsBlock(Tolvarin::Core::Worlds::BlockModel*& block) override {
        block = nullptr;
        return true;
    }
    bool IsInteractable(Tolvarin::Core::IInteractable*& interactable) override {
        interactable = nullptr;
        return false;
    }
    int total, health, hits = 0, resets = 0;
    float pickupRadius = 0.0f;
};

class PlayerInteractTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SpawnAimingPlayer();
        Frames(1);
    }
    // The map keeps the block's bare address, so the cell has to be emptied before frames run past
    // the block's lifetime.
    void Put(const glm::ivec3& cell, CountingBlock& block) { dude->occupants[{cell.x, cell.y, cell.z}] = &block; }

};

TEST_F(PlayerInteractTest, TheMarchReachesJustUnderFourUnits) {
    struct Case {
        float faceDistance;
        bool hit;
    };
    // The eye stands at z 26.05 or 25.95. The 40th sample, just under 4 units out, decides: it
    // lands near 30.05, inside cell 30, or near 29.95, still in cell 29.
    for (Case c : {Case{3.95f, true}, Case{4.05f, false}}) {
        SCOPED_TRACE(c.faceDistance);
        CountingBlock block(3);
        dude->occupants.clear();
        // The eye sits c.faceDistance before the near face of cell z = 30.
        dude->view->transform().SetPosition({20.5f, 1.6f, 30.0f - c.faceDistance});
        Put({20, 1, 30}, block);
        dude->lookups = 0;
        Frames(1);
        EXPECT_EQ(interact->Hit.Success, c.hit);
        if (c.hit) {
            EXPECT_EQ(interact->Hit.DigPosition, glm::ivec3(20, 1, 30));
            EXPECT_EQ(interact->Hit.PlacePosition, glm::ivec3(20, 1, 29));
            EXPECT_EQ(interact->Hit.HitItem, &block);
        } else {
            EXPECT_EQ(dude->lookups, 40);  // 0.1, 0.2, ... in float, the last just under 4
            EXPECT_EQ(interact->Hit.HitItem, nullptr);
        }
    }
}

TEST_F(PlayerInteractTest, DiggingHitsOncePerCooldownAndBreaks) {
    CountingBlock block(5);
    Put({20, 1, 22}, block);
    Frames(40);  // the first hit after a load waits one cooldown
    input.handHold = true;
    Frames(1);
    EXPECT_EQ(block.hits, 1);  // lands at once
    // Progress reads 1 with one of five health points gone, so it is not the share of damage done,
    // which would be 0.2.
    EXPECT_NEAR(interact->Hit.DigProgress, 1.0f, 1e-3f);
    EXPECT_EQ(block.pickupRadius, 2.5f);
    int frames = 1;
    while (!block.IsDestroyed() && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(block.hits, 5);
    // Four more hits, 0.56 s apart (a frame of slack for the fixed step).
    EXPECT_NEAR(static_cast<float>(frames - 1) / 60.0f, 4 * 0.56f, 1.0f / 30.0f);
    // The destroyed block is dropped, not restored.
    EXPECT_EQ(block.resets, 0);
    EXPECT_EQ(interact->currentDigItem(), nullptr);
    EXPECT_EQ(interact->Hit.DigProgress, 0.0f);
}

TEST_F(PlayerInteractTest, ReleasingEarlyRestoresTheBlock) {
    CountingBlock block(5);
    Put({20, 1, 22}, block);
    Frames(40);
    input.handHold = true;
    Frames(40);
    // The first hit lands on frame 1 and the second about 34 frames later; a third would need some
    // 67.
    EXPECT_EQ(block.hits, 2);
    input.handHold = false;
    Frames(1);
    EXPECT_EQ(block.resets, 1);
    EXPECT_EQ(block.health, 5);
    EXPECT_EQ(interact->Hit.DigProgress, 0.0f);
}

TEST_F(PlayerInteractTest, EnoughDamageBreaksAtOnceAndZeroDamageStillDigs) {
    struct Case {
        int damage;
        int expectedHits;
    };
    // Damage 5 or 9 exceeds the 2 health and needs one hit. With 0 the block still breaks in two,
    // so the controller must pass at least 1 to Hit, which merely subtracts what it gets.
    for (Case c : {Case{5, 1}, Case{9, 1}, Case{0, 2}}) {
        SCOPED_TRACE(c.damage);
        CountingBlock block(2);
        dude->occupants.clear();
        Put({20, 1, 22}, block);
        dude->digDamage = c.damage;
        input.handHold = false;
        Frames(40);
        input.handHold = true;
        Frames(40);
        EXPECT_TRUE(block.IsDestroyed());
        EXPECT_EQ(block.hits, c.expectedHits);
        EXPECT_EQ(interact->Hit.DigProgress, 0.0f);
        // This empty frame runs while the block still exists, so the aim moves off it before it
        // goes out of scope.
        dude->occupants.clear();
        Frames(1);
    }
}

TEST_F(PlayerInteractTest, ATapUsesTheSelectedItem) {
    input.hand = true;
    Frames(1);
    input.hand = false;
    Frames(1);
    EXPECT_EQ(dude->itemUses, 1);
}

TEST_F(PlayerInteractTest, PlacementIsRefusedInsideThePlayerEvenOnTheGround) {
    Tolvarin::Core::Players::PlayerInteractHit hit({0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f});
    // The box covers 20.2 to 20.8 in x and z and 0 to 1.8 in y. Place cell {20, 0, 20} spans 20 to
    // 21 and overlaps it, while {20, 0, 22} starts 1.2 beyond it.
    Engine::Bounds player(glm::vec3(20.5f, 0.9f, 20.5f), glm::vec3(0.6f, 1.8f, 0.6f));
    // Aiming at the ground below the world: no item, but the place cell is the player's own.
    hit.SuccessHit(nullptr, {20, -1, 20}, {20, 0, 20}, {});
    EXPECT_TRUE(hit.IsInPlayerBounds(player));
    hit.SuccessHit(nullptr, {20, -1, 22}, {20, 0, 22}, {});
    EXPECT_FALSE(hit.IsInPlayerBounds(player));
    hit.SuccessHit(nullptr, {20, 1, 20}, {20, 1, 21}, {});  // touching counts
    // This box ends at z 20.7 + 0.3 = 21, exactly where place cell {20, 1, 21} begins.
    EXPECT_TRUE(hit.IsInPlayerBounds(Engine::Bounds(glm::vec3(20.5f, 0.9f, 20.7f), glm::vec3(0.6f, 1.8f, 0.6f))));
    hit.FailHit();
    EXPECT_FALSE(hit.IsInPlayerBounds(player));
}

}  // namespace
