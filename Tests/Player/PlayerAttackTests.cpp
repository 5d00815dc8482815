// The attack and interact halves of the player's aim: what takes the frame, the
// shared cooldown, the nearest hit, and which thing the interact input reaches.
#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Player/PlayerFixture.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Core/IDamageableEntity.h"
#include "Scripts/Core/IInteractable.h"
#include "Scripts/Player/PlayerInteractController.h"

namespace {

using Tolvarin::Core::GameLayers;
using TestSupport::PlayerFixture;

// An enemy stand-in: health 10 of 20.
class Dummy : public Engine::Component, public Tolvarin::Core::IDamageableEntity {
public:
    float Health() const override { return health; }
    // With health 10 an untouched dummy shows a progress of 0.5, which the tests can tell from the
    // 0 of an empty aim.
    float MaxHealth() const override { return 20.0f; }
    // Health is not clamped and the dummy never removes itself, so hits equals the number of
    // calls.
    void TakeDamage(float damage) override {
        health -= damage;
        ++hits;
    }
    float health = 10.0f;
    int hits = 0;
};

// A block that counts its hits, or a thing that can be used.
class Occupant : public Tolvarin::Core::Worlds::IHittableItem, public Tolvarin::Core::IInteractable {
public:
    // The flag picks one of two roles: a block to dig, or a thing to use. IsBlock and
    // IsInteractable give opposite answers.
    explicit Occupant(bool interactable) : _interactable(interactable) {}
    int ItemId() const override { return 7; }
    int TotalHealth() const override { return 5; }
    bool IsDestroyed() const override { return false; }
    void Hit(Tolvarin::Core::Players::IDudePlayer*, int, float) override { ++hits; }
    void ResetHealth() override {}
    std::vector<glm::ivec3> GetGridPositions() const override { return {}; }
    // Answers true for a block but hands out no model, so a caller must not rely on the pointer.
    bool IsBlock(Tolvarin::Core::Worlds::BlockModel*& block) override {
        block = nullptr;
        return !_interactable;
    }
    bool IsInteractable(Tolvarin::Core::IInteractable*& interactable) override {
        interactable = _interactable ? this : nullptr;
        return _interactable;
    }
    bool CanInteract() override { return true; }
    void TriggerInteract() override { ++interactions; }
    std::string GetInteractText() override { return "Open"; }

    int hits = 0, interactions = 0;

private:
    bool _interactable;
};

class PlayerAttackTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SpawnAimingPlayer();
        // Ground is in the mask beside Attackable, so that a wall can stop the attack ray.
        interact->_attackLayerMask = GameLayers::Mask(GameLayers::Attackable) | GameLayers::Mask(GameLayers::Ground);
        // Forty frames are about 0.67 s, longer than the cooldown of 0.56 s. Without them the
        // first attack of a test would be swallowed.
        Frames(40);  // past the cooldown that follows a load
    }
    // A unit box whose near face is faceDistance ahead of the eye.
    Engine::GameObject* Box(float faceDistance, int layer) {
        auto* go = Engine::GameObject::Create("Box");
        // The half unit moves the centre back by half the box. For a distance of 1.5 the centre is
        // at z 22.5 and the near face at 22.0, 1.5 from the eye at 20.5.
        go->transform().SetPosition({20.5f, 1.6f, 20.5f + faceDistance + 0.5f});
        go->AddComponent<Engine::BoxCollider>();
        go->SetLayer(layer);
        return go;
    }
    Dummy* Entity(float faceDistance, int layer = GameLayers::Attackable) {
        return Box(faceDistance, layer)->AddComponent<Dummy>();
    }
    // Stores a bare pointer: the occupant must outlive every frame that may look it up.
    void Put(const glm::ivec3& cell, Occupant& occupant) { dude->occupants[{cell.x, cell.y, cell.z}] = &occupant; }

};

// An entity in reach claims the frame even when no attack is pressed: no digging, no block lookup
// and no item use. In the other two cases the same hand input must reach the block behind.
TEST_F(PlayerAttackTest, AnEntityWithinReachTakesTheFrameWithoutAnyInput) {
    struct Case {
        const char* name;
        float faceDistance;
        int layer;
        bool taken;
    };
    const Case cases[] = {
        {"within reach", 1.5f, GameLayers::Attackable, true},
        {"beyond the reach of 2.5", 3.2f, GameLayers::Attackable, false},
        {"on a layer the attack does not test", 1.5f, GameLayers::Default, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Occupant block(false);
        // Drops the entry of the previous pass, whose block has gone out of scope.
        dude->occupants.clear();
        Put({20, 1, 23}, block);  // 2.5 ahead, within the march
        Dummy* entity = Entity(c.faceDistance, c.layer);
        // The avatar is shared by all cases, so its counters restart here.
        dude->lookups = 0;
        dude->itemUses = 0;
        input.handHold = true;
        Frames(40);
        EXPECT_EQ(entity->hits, 0);  // no attack input: looked at, not hit
        EXPECT_EQ(interact->Hit.AttackProgress, c.taken ? 0.5f : 0.0f);
        // Success reports a block found by the march, not an entity, so it is false when the
        // entity takes the frame.
        EXPECT_EQ(interact->Hit.Success, !c.taken);
        EXPECT_EQ(block.hits > 0, !c.taken);
        EXPECT_EQ(dude->lookups > 0, !c.taken);  // a taken frame runs no march
        input.handHold = false;
        input.hand = true;  // a tap
        Frames(1);
        input.hand = false;
        EXPECT_EQ(dude->itemUses, c.taken ? 0 : 1);
        Engine::DestroyImmediate(entity->gameObject());
        Frames(1);
    }
}

TEST_F(PlayerAttackTest, AttacksComeAtMostOncePerCooldown) {
    struct Case {
        const char* name;
        int tapEvery;  // 0: held
        int attacks;
    };
    // 120 frames: held, 0.56 s apart means every 34th frame (0, 34, 68, 102);
    // taps every 10 frames land at 0, 40 and 80.
    for (Case c : {Case{"held", 0, 4}, Case{"tapped", 10, 3}}) {
        SCOPED_TRACE(c.name);
        Dummy* entity = Entity(1.5f);
        // Lets the cooldown left by the previous case run out, so that frame 0 can attack.
        Frames(40);
        for (int f = 0; f < 120; ++f) {
            // A tap lasts one frame. The cooldown is 33.6 frames, so the taps at 10, 20 and 30
            // come too early and 40 is the next to land. After 80 the next one that could land is
            // 120, past the end of the loop.
            input.attack = c.tapEvery == 0 || f % c.tapEvery == 0;
            Frames(1);
        }
        input.attack = false;
        EXPECT_EQ(entity->hits, c.attacks);
        EXPECT_EQ(entity->health, 10.0f - static_cast<float>(c.attacks));  // the avatar's attack damage is 1
        // Held leaves 6 of 20, a progress of 0.3; tapped leaves 7 of 20, or 0.35.
        EXPECT_FLOAT_EQ(interact->Hit.AttackProgress, entity->health / 20.0f);
        Engine::DestroyImmediate(entity->gameObject());
        Frames(1);
    }
}

TEST_F(PlayerAttackTest, TheFirstAttackAfterALoadWaitsOneCooldown) {
    // Created inactive, so the avatar and the mask are set before the controller starts.
    auto* fresh = Engine::GameObject::Create("Other", nullptr, false);
    auto* late = fresh->AddComponent<Tolvarin::Player::PlayerInteractController>();
    late->SetPlayer(dude);
    late->_attackLayerMask = GameLayers::Mask(GameLayers::Attackable);
    // The fixture's own controller is already past its cooldown and would hit the dummy at once.
    // The interact pointer must not be used after this.
    Engine::DestroyImmediate(interact);
    Dummy* entity = Entity(1.5f);
    fresh->SetActive(true);
    input.attack = true;
    int frames = 0;
    // The limit makes a controller that never attacks fail the test instead of hanging it.
    while (entity->hits == 0 && frames < 120) {
        Frames(1);
        ++frames;
    }
    // Started on the first frame, hit on the frame 0.56 s later.
    EXPECT_EQ(frames, 35);
}

// Both entities are within the reach of 2.5, so only their order along the ray can decide.
// Swapping the order of creation shows that it plays no part.
TEST_F(PlayerAttackTest, OnlyTheNearestThingOnTheRayCounts) {
    struct Case {
        const char* name;
        bool farCreatedFirst;
        bool wallInFront;
        int nearHits, farHits;
    };
    const Case cases[] = {
        {"near created first", false, false, 1, 0},
        {"far created first", true, false, 1, 0},
        {"a wall in front shields both", true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dummy* far = c.farCreatedFirst ? Entity(1.8f) : nullptr;
        Dummy* near = c.wallInFront ? nullptr : Entity(0.6f);
        // The wall is on a layer the attack tests but carries no entity, so it ends the ray and
        // nothing is hit.
        Engine::GameObject* wall = c.wallInFront ? Box(0.6f, GameLayers::Ground) : nullptr;
        if (!far) far = Entity(1.8f);
        input.attack = true;
        Frames(1);
        input.attack = false;
        if (near) {
            EXPECT_EQ(near->hits, c.nearHits);
        }
        EXPECT_EQ(far->hits, c.farHits);
        // One hit takes the near dummy to 9 of 20, or 0.45. Behind the wall no entity is aimed at,
        // and near is null, so it is not read.
        EXPECT_FLOAT_EQ(interact->Hit.AttackProgress, c.wallInFront ? 0.0f : near->health / 20.0f);
        if (near) Engine::DestroyImmediate(near->gameObject());
        if (wall) Engine::DestroyImmediate(wall);
        Engine::DestroyImmediate(far->gameObject());
        // Waits out the cooldown, as the next case attacks on its first frame.
        Frames(40);
    }
}

TEST_F(PlayerAttackTest, InteractTriggersTheAimedThingOnly) {
    Occupant chest(true), other(true);
    Put({20, 1, 22}, chest);
    Put({25, 1, 22}, other);  // off the view ray
    // The input acts on what the last frame aimed at, so each change of scene needs a frame before
    // the event is fired.
    Frames(1);
    input.interact.Invoke();
    EXPECT_EQ(chest.interactions, 1);
    EXPECT_EQ(other.interactions, 0);

    // An entity stepping in front takes the aim off the chest.
    Dummy* entity = Entity(0.6f);
    Frames(1);
    input.interact.Invoke();
    EXPECT_EQ(chest.interactions, 1);
    Engine::DestroyImmediate(entity->gameObject());

    // Aimed at nothing.
    dude->occupants.clear();
    Frames(1);
    input.interact.Invoke();
    EXPECT_EQ(chest.interactions, 1);

    // A block is not a thing to use.
    Occupant block(false);
    Put({20, 1, 22}, block);
    Frames(1);
    input.interact.Invoke();
    EXPECT_EQ(block.interactions, 0);
}

// The controller has to move its subscription when the avatar's input changes, leaving none on the
// old input, and drop it when it is destroyed.
TEST_F(PlayerAttackTest, InteractFollowsTheInputTheAvatarIsGiven) {
    Occupant chest(true);
    Put({20, 1, 22}, chest);
    TestSupport::ScriptedInput later;
    dude->SetInput(&later);  // the router hands over its input after Start
    Frames(1);
    input.interact.Invoke();
    EXPECT_EQ(chest.interactions, 0);
    later.interact.Invoke();
    EXPECT_EQ(chest.interactions, 1);
    EXPECT_EQ(input.interact.Count(), 0u);

    Engine::DestroyImmediate(interact);
    EXPECT_EQ(later.interact.Count(), 0u);
    later.interact.Invoke();
    EXPECT_EQ(chest.interactions, 1);
    // The local input ends with this test while the avatar lives on until teardown, so the avatar
    // gets the fixture's input back.
    dude->SetInput(&input);
}

}  // namespace
