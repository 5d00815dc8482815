// The equipment parts on a stand-in avatar: the hand shows blocks, tools and food,
// the centre part previews things at the place cell turned with the facing and
// tinted when a cell is taken, and only one part shows at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Rendering/Material.h"
#include "Physics/PhysicsFixture.h"
#include "Scripts/Core/Items/EquipableItemConfigData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Worlds/Visuals/ThingVisual.h"
#include "Scripts/Player/Equipment/CenterEquipmentPart.h"
#include "Scripts/Player/Equipment/HandSwayAnimation.h"
#include "Scripts/Player/Equipment/PlayerAnimationController.h"
#include "Scripts/Player/Equipment/PlayerEquipmentController.h"
#include "Scripts/Player/Equipment/RightHandEquipmentPart.h"
#include "Support/NullDudePlayer.h"
#include "Support/RuntimeFixture.h"

namespace {

using Tolvarin::Core::Items::ItemData;
using Tolvarin::Core::Utils::GridOrientationType;
using namespace Tolvarin::Player;

// An avatar whose aim and occupied cells the test sets.
class AimedDude : public Engine::Component, public TestSupport::NullDudePlayer {
public:
    Tolvarin::Core::Players::PlayerInteractHit Hit() const override { return hit; }
    bool TryGetBlockInPosition(const glm::ivec3& cell, Tolvarin::Core::Worlds::IHittableItem*& item) override {
        item = nullptr;
        // Only the presence of a key counts; the stored bool is never read, so a cell entered with
        // false would be taken too. Freeing a cell means erasing it.
        return occupied.count({cell.x, cell.y, cell.z}) > 0;
    }
    Tolvarin::Core::Players::PlayerInteractHit hit;
    std::map<std::tuple<int, int, int>, bool> occupied;

protected:
    // Gives the base class the object this component sits on, since the base is not a component
    // itself.
    Engine::GameObject* DudeObject() const override { return gameObject(); }
};

// Builds a player with an equipment controller and two parts below it, a hand for blocks, tools
// and food and a centre part for things. Tests set the aim, equip an item and look at the visuals.
class EquipmentTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // Inactive until the anchor and the configs are assigned, so no part wakes half wired.
        player = Engine::GameObject::Create("Player", nullptr, false);
        // At height 20, far above the place cells at y = 5, so the player does not collide with
        // the bed previews unless a test moves it there.
        player->transform().SetPosition({0.5f, 20.0f, 0.5f});
        body = TestSupport::PlayerCapsule(player->AddComponent<Engine::CharacterController>());
        dude = player->AddComponent<AimedDude>();
        auto* equipment = Engine::GameObject::Create("Equipment", &player->transform());
        controller = equipment->AddComponent<PlayerEquipmentController>();
        // The anchor hangs below the player and not below the hand part, so it is not among the
        // children that are later counted as visuals.
        auto* anchor = Engine::GameObject::Create("Anchor", &player->transform());
        hand = Engine::GameObject::Create("RightHand", &equipment->transform())->AddComponent<RightHandEquipmentPart>();
        hand->_rightHandAnchor = &anchor->transform();
        // These configs decide which items the hand takes. None of them is for things, which is
        // why a bed or a workbench goes to the centre part.
        for (const char* path : {"Player/BlockEquipableItemConfig.json", "Player/ToolEquipableItemConfigData.json",
                                 "Player/FoodEquipableItemConfigData.json"})
            hand->_equippableItemConfigs.push_back(assets->Load<Tolvarin::Core::Equipment::BaseEquipableItemConfigData>(path));
        centre = Engine::GameObject::Create("Center", &equipment->transform())->AddComponent<CenterEquipmentPart>();
        centre->_config = assets->Load<Tolvarin::Core::Equipment::ThingEquipableItemConfigData>("Player/ThingEquipableItemConfig.json");
        // Last step of the wiring; everything above has to be set by now.
        player->SetActive(true);
    }
    const ItemData* Item(const char* path) { return assets->Load<ItemData>(path); }
    // Fakes a successful aim at the block below the place cell: place (10, 5, 10) reports a hit on
    // (10, 4, 10). The old hit is reset first so nothing of it carries over.
    void Aim(glm::ivec3 place, GridOrientationType facing) {
        dude->hit = {};
        dude->hit.SuccessHit(nullptr, place + glm::ivec3(0, -1, 0), place, facing);
    }

    Engine::GameObject* player = nullptr;
    Engine::CharacterController* body = nullptr;
    AimedDude* dude = nullptr;
    PlayerEquipmentController* controller = nullptr;
    RightHandEquipmentPart* hand = nullptr;
    CenterEquipmentPart* centre = nullptr;
};

TEST_F(EquipmentTest, TheBedsPreviewTurnsWithTheFacingAndKeepsItsFirstCellAtThePlaceCell) {
    const auto* bed = dynamic_cast<const Tolvarin::Core::Items::ThingItemData*>(Item("Items/Things/Bed.json"));
    ASSERT_NE(bed, nullptr);
    // The far cells below rely on this size: one cell wide and high, two long.
    ASSERT_EQ(bed->DefaultSize, glm::ivec3(1, 1, 2));
    struct Case {
        GridOrientationType facing;
        float yaw;
        glm::ivec3 farCell;  // the bed reaches away from the player
    };
    const glm::ivec3 place(10, 5, 10);
    // The bed extends one cell along its facing. Right is a yaw of 90, forward (1, 0, 0), so the
    // far cell is x = 10 + 1 = 11; Left is -90 and gives x = 9.
    for (Case c : {Case{GridOrientationType::Forward, 0.0f, {10, 5, 11}}, Case{GridOrientationType::Right, 90.0f, {11, 5, 10}},
                   Case{GridOrientationType::Back, 180.0f, {10, 5, 9}}, Case{GridOrientationType::Left, -90.0f, {9, 5, 10}}}) {
        SCOPED_TRACE(static_cast<int>(c.facing));
        Aim(place, c.facing);
        controller->Equip(bed);
        // The preview follows the aim when a frame runs; from the second case on the same bed is
        // equipped again, so its turn is what this frame has to bring.
        Frames(1);
        auto* preview = centre->EquippedVisual();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(centre->IsShown());
        // The order matters: the place cell comes first and the far cell second, whichever way the
        // bed is turned.
        EXPECT_EQ(preview->GetOccupiedGridPositions(), (std::vector<glm::ivec3>{place, c.farCell}));
        const glm::vec3 forward = preview->transform().forward();
        const float yaw = glm::radians(c.yaw);
        // Comparing the forward vector with (sin, cos) of the yaw avoids reading angles back,
        // where 180 and -180 would mean the same turn.
        EXPECT_NEAR(forward.x, std::sin(yaw), 1e-4f);
        EXPECT_NEAR(forward.z, std::cos(yaw), 1e-4f);
        EXPECT_TRUE(controller->CanPlaceItem());
    }
}

TEST_F(EquipmentTest, ThePreviewIsTintedToFailWhenACellIsTakenOrHoldsThePlayer) {
    const ItemData* bed = Item("Items/Things/Bed.json");
    const auto* config = centre->_config;
    ASSERT_NE(config, nullptr);
    controller->Equip(bed);
    auto* visual = dynamic_cast<Tolvarin::Core::Worlds::ThingVisual*>(centre->EquippedVisual());
    ASSERT_NE(visual, nullptr);
    // Reads the material anew on every call, because the tint changes on that one material as
    // frames pass.
    auto colour = [&] { return config->_highlightMaterial->color(); };

    Aim({10, 5, 10}, GridOrientationType::Forward);
    Frames(1);
    EXPECT_FALSE(visual->HasCollision);
    EXPECT_EQ(colour(), config->_successColor);
    // A block in the far cell.
    dude->occupied[{10, 5, 11}] = true;
    // The cells are looked at again during the frame; until then the preview still shows the
    // earlier result.
    Frames(1);
    EXPECT_TRUE(visual->HasCollision);
    EXPECT_EQ(colour(), config->_failColor);
    Tolvarin::Core::Worlds::ItemVisual* placeable = nullptr;
    // A blocked preview stays equipped but is not handed out for placing.
    EXPECT_FALSE(controller->TryGetEquippedItem(placeable));
    dude->occupied.clear();
    // The player standing in the far cell: the bed would be put around them.
    player->transform().SetPosition({10.5f, 5.0f, 11.5f});
    // The occupied list is empty by now, so this collision comes from the player's body alone.
    // Position (10.5, 5, 11.5) is the middle of the far cell (10, 5, 11).
    Frames(1);
    EXPECT_TRUE(visual->HasCollision);
    EXPECT_EQ(colour(), config->_failColor);
    // Two cells further along z, clear of both bed cells.
    player->transform().SetPosition({10.5f, 5.0f, 13.5f});
    Frames(1);
    EXPECT_FALSE(visual->HasCollision);
    EXPECT_TRUE(controller->TryGetEquippedItem(placeable));
    // What is handed out is the preview itself, not a copy.
    EXPECT_EQ(placeable, visual);
    // No aim: hidden, and nothing to place.
    dude->hit.FailHit();
    Frames(1);
    EXPECT_FALSE(centre->IsShown());
}

TEST_F(EquipmentTest, OnlyOnePartShowsAndTheSameItemKeepsItsVisual) {
    const ItemData* axe = Item("Items/Tools/Axe.json");
    const ItemData* sword = Item("Items/Tools/Sword.json");
    const ItemData* dirt = Item("Items/Blocks/Dirt.json");
    const ItemData* fruit = Item("Items/Food/Fruit.json");
    const ItemData* bench = Item("Items/Things/Workbench.json");
    Aim({3, 20, 3}, GridOrientationType::Forward);

    controller->Equip(axe);
    // Remembered so that the next checks can tell a kept visual from a newly made one.
    auto* shown = hand->EquippedVisual();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ItemId, axe->Id);
    EXPECT_EQ(controller->ActivePart(), hand);
    EXPECT_FALSE(centre->IsSet());
    controller->Equip(axe);
    EXPECT_EQ(hand->EquippedVisual(), shown) << "the same item again keeps its visual";
    controller->Equip(sword);
    ASSERT_NE(hand->EquippedVisual(), nullptr);
    EXPECT_EQ(hand->EquippedVisual()->ItemId, sword->Id);
    EXPECT_FALSE(hand->EquippedVisual()->gameObject() == shown->gameObject());

    // A thing: the hand lets go, the preview takes over; then back to a block and food.
    struct Step {
        const ItemData* item;
        bool inHand, previewed;
    };
    // The workbench appears twice, so the change between hand and preview is tried in both
    // directions and with two kinds of hand item. The null at the end must clear whichever part
    // was in use.
    for (Step s : {Step{bench, false, true}, Step{dirt, true, false}, Step{bench, false, true}, Step{fruit, true, false},
                   Step{nullptr, false, false}}) {
        SCOPED_TRACE(s.item ? s.item->Name : "empty hand");
        controller->Equip(s.item);
        Frames(1);
        EXPECT_EQ(hand->IsSet(), s.inHand);
        EXPECT_EQ(centre->IsSet(), s.previewed);
        // Counts active children of both parts, each adding 1 or 0. A part may keep hidden objects
        // around; only one may be active, and none with an empty hand.
        int shownObjects = 0;
        for (auto* part : {static_cast<Engine::Component*>(hand), static_cast<Engine::Component*>(centre)})
            for (Engine::Transform* child : part->transform().children()) shownObjects += child->gameObject()->activeSelf();
        EXPECT_EQ(shownObjects, (s.inHand || s.previewed) ? 1 : 0) << "one visual on screen";
    }
}

TEST_F(EquipmentTest, TwoPartsTakingOneKindLeaveOnlyTheLastShowing) {
    // A second hand part after the first, both taking blocks: the later one wins
    // and the earlier one is cleared, also when it showed something before.
    auto* second = Engine::GameObject::Create("LeftHand", &controller->transform())->AddComponent<RightHandEquipmentPart>();
    // This part is added when the player is already awake, so the controller has to take in parts
    // that arrive later. It knows blocks only, which leaves the axe to the first hand.
    second->_equippableItemConfigs.push_back(assets->Load<Tolvarin::Core::Equipment::BaseEquipableItemConfigData>("Player/BlockEquipableItemConfig.json"));
    // Gives the first hand something to show, so that the next step has something to clear.
    controller->Equip(Item("Items/Tools/Axe.json"));
    EXPECT_TRUE(hand->IsSet());
    controller->Equip(Item("Items/Blocks/Dirt.json"));
    EXPECT_FALSE(hand->IsSet());
    EXPECT_TRUE(second->IsSet());
    EXPECT_EQ(controller->ActivePart(), second);
}

TEST_F(EquipmentTest, TheHandBobsWhileWalkingAndSwingsWhileWorking) {
    // The animation controller writes parameters to this animator and the sway reads from the same
    // one; that shared animator is the only link between them.
    auto* animator = player->AddComponent<Engine::Animator>();
    auto* animation = player->AddComponent<PlayerAnimationController>();
    animation->_animator = animator;
    auto* anchor = hand->_rightHandAnchor;
    auto* sway = anchor->gameObject()->AddComponent<HandSwayAnimation>();
    sway->_animator = animator;
    // The rest pose is read after two frames, once the sway has had a chance to run.
    Frames(2);
    const glm::vec3 rest = anchor->localPosition();
    const glm::quat restTurn = anchor->localRotation();
    // Walking on the ground: the run parameters ease in over about 0.1 s and the hand bobs.
    float moved = 0.0f;
    // The run value is sent again before each frame, because it eases towards its target a little
    // per update.
    for (int i = 0; i < 30; ++i) {
        animation->UpdateGroundedAnim(true);
        animation->UpdateRunAnim({0.0f, 0.0f, 1.0f});
        Frames(1);
        // Keeps the largest distance seen. A bob swings back through the rest pose, so looking at
        // the last frame alone could miss it.
        moved = std::max(moved, glm::length(anchor->localPosition() - rest));
    }
    EXPECT_NEAR(animator->GetFloat(PlayerAnimationController::RUN_Z_ANIM_PARAM), 1.0f, 0.01f);
    EXPECT_GT(moved, 0.005f);
    // Walking alone must not start a swing.
    EXPECT_EQ(sway->SwingPhase(), 0.0f);
    // Working: a swing runs, turning the hand forward.
    animation->UpdateRunAnim({0.0f, 0.0f, 0.0f});
    animation->UpdateInteractAnim(true);
    // The interact flag was set once before the loop and has to hold without being sent again.
    for (int i = 0; i < 15; ++i) Frames(1);
    EXPECT_GT(sway->SwingPhase(), 0.3f);
    // The dot product of two unit rotations is the cosine of half the angle between them, so below
    // 0.99 means a turn of more than about 16 degrees.
    EXPECT_LT(glm::dot(anchor->localRotation(), restTurn), 0.99f);
    // Let go: the swing finishes and the hand rests.
    animation->UpdateInteractAnim(false);
    // Sixty frames leave time for a swing that was under way to run to its end, since letting go
    // does not have to cut it short.
    for (int i = 0; i < 60; ++i) {
        animation->UpdateRunAnim({0.0f, 0.0f, 0.0f});
        Frames(1);
    }
    EXPECT_EQ(sway->SwingPhase(), 0.0f);
}

}  // namespace
