// A player avatar on a flat floor with scripted input: the movement and the stats
// rules over a character controller, with a stand-in for the avatar's front.
#pragma once

#include <map>
#include <tuple>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Player/PlayerInteractController.h"
#include "Scripts/Player/PlayerMovementController.h"
#include "Scripts/Player/SurvivalPlayerStatsController.h"
#include "Physics/PhysicsFixture.h"
#include "Support/NullDudePlayer.h"

namespace TestSupport {

// In its own file: the world settings header and the physics one name two different boxes.
const Tolvarin::Core::Worlds::Data::WorldSettingsData* SurvivalWorldSettings(Engine::AssetDatabase& assets);
glm::vec3 RespawnBoundsMin(const Tolvarin::Core::Worlds::Data::WorldSettingsData& settings);

// Tests write the public fields and the controllers read them through the interface. Disabling
// silences the polled values only: interact and toggle still fire when a test invokes them.
class ScriptedInput : public Tolvarin::Core::Players::IDudeInput {
public:
    // Returned by reference, so controllers subscribe to the very event the tests invoke.
    Engine::Event<>& OnInteractEvent() override { return interact; }
    Engine::Event<>& OnSchemeToogleEvent() override { return toggle; }
    bool AscentInput() const override { return enabled && ascent; }
    bool DescentInput() const override { return enabled && descent; }
    void Enable() override { enabled = true; }
    void Disable() override { enabled = false; }
    // Keeps only the first flag; the second is ignored here.
    void RefreshFlyScheme(bool isFlying, bool) override { flyScheme = isFlying; }
    void RefreshSwimScheme(bool isInWater, bool) override { swimScheme = isInWater; }
    glm::vec2 GetMoveInput() const override { return enabled ? move : glm::vec2(0.0f); }
    bool Jump() const override { return enabled && jump; }
    bool Attack() const override { return enabled && attack; }
    glm::vec2 Look() const override { return enabled ? look : glm::vec2(0.0f); }
    bool IsHand() const override { return enabled && hand; }
    bool IsHandHold() const override { return enabled && handHold; }

    Engine::Event<> interact, toggle;
    bool enabled = true;
    glm::vec2 move{0.0f}, look{0.0f};
    bool jump = false, attack = false, hand = false, handHold = false;
    bool ascent = false, descent = false;
    // What the last refreshes said: the alternative map is on while flying or swimming.
    bool flyScheme = false, swimScheme = false;
};

// Only what movement and stats ask of the avatar.
class StandInDude : public Engine::Component, public NullDudePlayer {
public:
    // Null until a fixture assigns it, which has to happen before the controllers run.
    Tolvarin::Core::Players::IDudeInput* Input() const override { return input; }
    Tolvarin::Core::Players::IPlayerStatsController* Stats() const override { return stats; }
    Engine::Camera* ViewPoint() const override { return view; }
    glm::vec3 Position() const override { return transform().position(); }
    // Only stores the pointer and tells nobody, so a controller has to notice the change by asking
    // for Input() again.
    void SetInput(Tolvarin::Core::Players::IDudeInput* i) override { input = i; }
    bool TryGetBlockInPosition(const glm::ivec3& cell, Tolvarin::Core::Worlds::IHittableItem*& item) override {
        // Counted before the search, so misses count too; zero means that no lookup was made at
        // all.
        ++lookups;
        // A destroyed occupant is gone from the world.
        auto it = occupants.find({cell.x, cell.y, cell.z});
        bool found = it != occupants.end() && !it->second->IsDestroyed();
        // Set to null on a miss, so the caller never keeps an item from an earlier cell.
        item = found ? it->second : nullptr;
        return found;
    }
    // The same damage for any item, so dig tests do not depend on what is held.
    int GetDigDamage(Tolvarin::Core::Worlds::IHittableItem*) override { return digDamage; }
    void UseEquippedItem() override { ++itemUses; }

    Tolvarin::Core::Players::IDudeInput* input = nullptr;
    Tolvarin::Core::Players::IPlayerStatsController* stats = nullptr;
    Engine::Camera* view = nullptr;
    // The avatar does not own these: each test keeps its occupants alive. The key is a tuple
    // because a map needs an ordering, which glm vectors lack.
    std::map<std::tuple<int, int, int>, Tolvarin::Core::Worlds::IHittableItem*> occupants;
    int lookups = 0;
    int digDamage = 1;
    int itemUses = 0;

protected:
    Engine::GameObject* DudeObject() const override { return gameObject(); }
};

// SetUp only lays the floor; the pointers below stay null until a test or a derived fixture spawns
// the avatar.
class PlayerFixture : public RuntimeFixture {
protected:
    // Used both for the floor and for the movement's ground mask. If the two differed, the avatar
    // would not count the floor as ground.
    static constexpr int Ground = 8;

    void SetUp() override {
        RuntimeFixture::SetUp();
        // Derived fixtures may call SetFloor again after this to move the floor.
        Engine::PhysicsWorld::Current().SetFloor(0.0f, Ground);
    }

    // A survival avatar standing at feet on the floor.
    void SpawnPlayer(const glm::vec3& feet) {
        // Created inactive so that no controller starts half wired. Stats, input and ground mask
        // are assigned first, and SetActive comes last.
        player = Engine::GameObject::Create("Player", nullptr, false);
        player->transform().SetPosition(feet);
        PlayerCapsule(player->AddComponent<Engine::CharacterController>());
        dude = player->AddComponent<StandInDude>();
        stats = player->AddComponent<Tolvarin::Player::SurvivalPlayerStatsController>();
        // The settings go in before activation, as the survival rules are to start with them.
        stats->SetWorldSettings(SurvivalWorldSettings(*assets));
        dude->stats = stats;
        dude->input = &input;
        movement = player->AddComponent<Tolvarin::Player::PlayerMovementController>();
        movement->_groundLayers = Engine::LayerMask::FromLayer(Ground);
        player->SetActive(true);
    }

    // The avatar at (20.5, 0, 20.5) looking along +z from its eye, with the aim and dig controller.
    void SpawnAimingPlayer() {
        // The eye is a separate object without a parent, so it stays in place if the avatar moves.
        // From (20.5, 1.6, 20.5) the view ray runs through the cells (20, 1, z); cell z 22 begins
        // 1.5 ahead.
        SpawnPlayer({20.5f, 0.0f, 20.5f});
        auto* eye = Engine::GameObject::Create("Eye");
        eye->transform().SetPosition({20.5f, 1.6f, 20.5f});
        dude->view = eye->AddComponent<Engine::Camera>();
        // The avatar is already active here, so the view has to be set before this controller is
        // added.
        interact = player->AddComponent<Tolvarin::Player::PlayerInteractController>();
    }

    // Plain pointers to the object and its components; they are not to be used once the object is
    // destroyed.
    Engine::GameObject* player = nullptr;
    StandInDude* dude = nullptr;
    Tolvarin::Player::SurvivalPlayerStatsController* stats = nullptr;
    Tolvarin::Player::PlayerMovementController* movement = nullptr;
    Tolvarin::Player::PlayerInteractController* interact = nullptr;
    // Held by value, so the address given to the avatar stays valid until the fixture itself goes,
    // after TearDown.
    ScriptedInput input;
};

}  // namespace TestSupport
