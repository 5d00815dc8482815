// What each simple thing does when used, the cracks a dug thing shows on its own
// material, and the island characters: undamageable, talked to.
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Material.h"
#include "Scripts/Core/Characters/CharacterEntity.h"
#include "Scripts/Core/Inventory/BaseItemPicker.h"
#include "Scripts/Core/Things/IInteractableVisual.h"
#include "Scripts/Core/Things/ThingModelVisual.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"
#include "Scripts/Game/Things/SimpleThings.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/StateReport.h"
#include "Things/ThingsFixture.h"

namespace {

using namespace TestSupport;
using Tolvarin::Game::Things::DoorThing;
using Tolvarin::Game::Things::FireplaceThing;

// Adds nothing to the fixture. Each test loads its own small population with Load and then reaches
// the placed objects by cell.
class ThingKinds : public ThingsFixture {};

// Table is the plain case: it raises neither a station nor the sleep screen, yet its use still
// counts as an interact.
TEST_F(ThingKinds, UsingAThingRaisesItsChannelAndTheInteractCount) {
    struct Case {
        const char* thing;
        int station;  // -1: none
        bool sleeps;
    } cases[] = {{"Workbench", 1, false}, {"Fireplace", 2, false}, {"Bed", -1, true}, {"Table", -1, false}};
    // The same cell serves each case because every Load starts again from an empty grid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thing);
        Load({At(Thing(c.thing), {2, 0, 2})});
        // Made inside the loop and after Load, so each case sees only the events of its own single
        // use.
        IntRecorder stations(events->OpenCraftStationEvent), interacts(events->InteractItemEvent);
        int sleeps = 0;
        auto token = events->OpenDayPeriodScreenEvent->Subscribe(&sleeps, [&](const auto&) { ++sleeps; });
        Tolvarin::Core::IInteractable* interactable = nullptr;
        ASSERT_TRUE(Occupant({2, 0, 2})->IsInteractable(interactable));
        ASSERT_TRUE(interactable->CanInteract());
        interactable->TriggerInteract();
        // Comparing whole vectors also checks the count: one use must send the thing's id exactly
        // once.
        EXPECT_EQ(interacts.values, std::vector<int>{Thing(c.thing)->Id});
        // A station of -1 becomes an empty list, so Bed must leave the channel silent, while
        // Workbench must send exactly {1}.
        EXPECT_EQ(stations.values, c.station < 0 ? std::vector<int>{} : std::vector<int>{c.station});
        EXPECT_EQ(sleeps, c.sleeps ? 1 : 0);
    }
}

TEST_F(ThingKinds, TheFireplaceSwitchesItsFireOnEveryUse) {
    Load({At(Thing("Fireplace"), {2, 0, 2})});
    // The cast gives null if the cell holds another kind of thing, and the assert then stops the
    // test before _effect is read.
    auto* fireplace = dynamic_cast<FireplaceThing*>(Placed({2, 0, 2}));
    ASSERT_NE(fireplace, nullptr);
    ASSERT_NE(fireplace->_effect, nullptr);
    EXPECT_TRUE(fireplace->_effect->activeSelf()) << "lit when built";
    // Two uses are needed: the first shows that the fire goes out, the second that a use toggles
    // it and doesn't merely put it out.
    fireplace->TriggerInteract();
    EXPECT_FALSE(fireplace->_effect->activeSelf());
    fireplace->TriggerInteract();
    EXPECT_TRUE(fireplace->_effect->activeSelf());
}

TEST_F(ThingKinds, ADoorSwingsOpenAndShutAndOnlyAShutDoorStopsThePlayer) {
    Load({At(Thing("Door"), {2, 0, 2})});
    auto* door = dynamic_cast<DoorThing*>(Placed({2, 0, 2}));
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->_collider, nullptr);
    // The pose is read in local space, so the expected numbers don't depend on the cell where the
    // door stands.
    Engine::Transform* panel = door->Visual()->Transform();
    EXPECT_TRUE(door->IsClosed());
    EXPECT_TRUE(door->_collider->enabled());

    door->TriggerInteract();
    EXPECT_FALSE(door->IsClosed());
    EXPECT_FALSE(door->_collider->enabled()) << "an open door lets the player through";
    EXPECT_EQ(panel->localPosition(), glm::vec3(0.1f, 0.0f, 0.0f));
    // A quarter turn may be reported as -90 or 270. Adding 360 and taking the remainder maps both
    // to 270: -90 + 360 = 270, and 270 + 360 = 630 leaves 270.
    EXPECT_NEAR(std::fmod(panel->localEulerAngles().y + 360.0f, 360.0f), 270.0f, 0.01f);

    door->TriggerInteract();
    EXPECT_TRUE(door->IsClosed());
    EXPECT_TRUE(door->_collider->enabled());
    EXPECT_EQ(panel->localPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(std::fmod(panel->localEulerAngles().y + 360.0f, 360.0f), 0.0f, 0.01f);
    // Its cells stay its own, open or shut: the aim finds it to close it again.
    EXPECT_EQ(Model({2, 1, 2}), Model({2, 0, 2}));

    // Walking at it: a shut door stops the walker, an open one lets it through.
    auto walk = [&] {
        // The walker starts at z 0.6 in line with the door's cell, which spans z 2 to 3. Sixty
        // moves of 0.05 add 3.0, so an unhindered walk ends near 3.6, past the 3.0 expected below.
        // The moves have no y part, so no ground is needed.
        auto* go = Engine::GameObject::Create("Walker");
        go->transform().SetPosition({2.5f, 0.0f, 0.6f});
        auto* body = go->AddComponent<Engine::CharacterController>();
        body->SetHeight(1.8f);
        body->SetRadius(0.3f);
        // Half of the 1.8 height, which puts the bottom of the body at the object's position.
        body->SetCenter({0.0f, 0.9f, 0.0f});
        for (int f = 0; f < 60; ++f) body->Move({0.0f, 0.0f, 0.05f});
        const float z = go->transform().position().z;
        // Removed at once, after its z is read, so the first walker can't stand in the way of the
        // second.
        Engine::DestroyImmediate(go);
        return z;
    };
    // The two uses above left the door shut, so the blocked walk comes first and one more use
    // opens it for the second.
    EXPECT_LT(walk(), 2.0f) << "shut";
    door->TriggerInteract();
    EXPECT_GT(walk(), 3.0f) << "open";
}

TEST_F(ThingKinds, ADugThingCracksOnItsOwnMaterialAndHealsWhenLeft) {
    const auto* bed = Thing("Bed");
    // Two things of the same kind, because a material shared through their common data would show
    // up only between such a pair.
    Load({At(bed, {2, 0, 2}), At(bed, {5, 0, 2})});
    auto visualOf = [&](glm::ivec3 cell) {
        return dynamic_cast<Tolvarin::Core::Things::ThingModelVisual*>(Placed(cell)->Visual());
    };
    auto* first = visualOf({2, 0, 2});
    auto* second = visualOf({5, 0, 2});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first->DamageMaterial(), nullptr);
    EXPECT_NE(first->DamageMaterial(), second->DamageMaterial());

    // Half the health is enough to show cracks without breaking the bed, which must survive for
    // the healing step.
    Model({2, 0, 2})->Hit(nullptr, bed->TotalHealth / 2, 2.5f);
    EXPECT_TRUE(first->IsShowingDamage());
    EXPECT_FALSE(second->IsShowingDamage());
    EXPECT_NE(first->DamageMaterial()->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(second->DamageMaterial()->GetTexture("_MainTex"), nullptr) << "the other bed's material is untouched";

    Model({2, 0, 2})->ResetHealth();
    EXPECT_FALSE(first->IsShowingDamage());
    // Full health again: as many hits as a fresh one to break.
    Model({2, 0, 2})->Hit(nullptr, bed->TotalHealth - 1, 2.5f);
    // Had the earlier damage stayed, this hit would have broken the bed: with a health of 10, 5 +
    // 9 exceeds 10, while 9 alone leaves 1.
    EXPECT_FALSE(Model({2, 0, 2})->IsDestroyed());
}

TEST_F(ThingKinds, AStatusPicksItsUpgradeLevelAndAnUnknownOneIsLogged) {
    // Must exist before Load, since the warning about status 9 is raised while the second boat is
    // being loaded.
    Engine::LogCapture log;
    Load({At(Thing("Boat"), {1, 0, 1}, 1, 2), At(Thing("Boat"), {5, 0, 1}, 1, 9), At(Thing("Bed"), {9, 0, 1})});
    auto* boat = Placed({1, 0, 1});
    ASSERT_NE(boat, nullptr);
    // A placed boat's own status follows the island's discovery level; the level table is what is read here.
    const auto* level = boat->GetUpgrade(2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->assetPath(), "Items/Upgrades/Boat/RaftWithSail.json");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Missing upgrade status id 9 for Boat_(5, 0, 1)"));
    // A thing without levels has none, and says nothing about it.
    EXPECT_EQ(Placed({9, 0, 1})->GetUpgrade(0), nullptr);
    // Counted last, so an extra warning from either GetUpgrade call above would be caught too.
    EXPECT_EQ(log.Count("Missing upgrade"), 1);
}

TEST_F(ThingKinds, ACharacterIsTalkedToAndNeverHurt) {
    const auto* mara = Character("Mara");
    ASSERT_NE(mara, nullptr);
    Tolvarin::Core::Characters::IslandCharacterSpawnData slot;
    slot.CharacterData = mara;
    slot.Position = {4, 0, 4};
    // The character goes in through the world's model, the same way as the things, and is placed
    // during the load.
    Load({}, {slot});
    ASSERT_EQ(environment->Npcs().GetAll().size(), 1u);
    Tolvarin::Core::Characters::CharacterEntity* found = nullptr;
    ASSERT_TRUE(environment->TryFindNpc(mara, found));
    // Both of its cells answer as the character, never as a block.
    for (glm::ivec3 cell : {glm::ivec3(4, 0, 4), glm::ivec3(4, 1, 4)}) {
        IHittableItem* item = Occupant(cell);
        // The cast brings the character to the interface type that the cell returns, so both
        // pointers can be compared as the same object.
        ASSERT_EQ(item, static_cast<IHittableItem*>(found));
        BlockModel* block = nullptr;
        EXPECT_FALSE(item->IsBlock(block));
        Tolvarin::Core::IInteractable* interactable = nullptr;
        EXPECT_TRUE(item->IsInteractable(interactable));
    }
    // The slot names a cell, and the character stands at the middle of its floor: x 4 becomes 4.5,
    // y stays 0, z 4 becomes 4.5.
    EXPECT_EQ(found->transform().position(), glm::vec3(4.5f, 0.0f, 4.5f));

    found->Hit(nullptr, 1000, 2.5f);
    EXPECT_FALSE(found->IsDestroyed());
    EXPECT_EQ(Occupant({4, 0, 4}), static_cast<IHittableItem*>(found));
    // A broken thing leaves a picker behind, so finding none confirms that the hit caused no drop
    // either.
    EXPECT_TRUE(Engine::Runtime::Get().FindObjectsOfType<Tolvarin::Core::Inventory::BaseItemPicker>().empty());

    std::vector<const Tolvarin::Core::Characters::CharacterData*> talks;
    auto token = events->NpcTalkEvent->Subscribe(&talks, [&](const auto* data) { talks.push_back(data); });
    IntRecorder interacts(events->InteractItemEvent);
    found->TriggerInteract();
    // Compares pointers: the event must carry the very data object that the slot was given, once.
    EXPECT_EQ(talks, std::vector<const Tolvarin::Core::Characters::CharacterData*>{mara});
    EXPECT_TRUE(interacts.values.empty()) << "talking is not using a thing";
    EXPECT_EQ(found->GetInteractText(), "Talk");

    auto report = Engine::StateReport::Collect()["characters"];
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0]["name"], "Mara");
    EXPECT_EQ(report[0]["id"], mara->Id);
}

TEST_F(ThingKinds, ACharacterSlotWithoutACharacterOrOnABlockIsSkipped) {
    Tolvarin::Core::Characters::IslandCharacterSpawnData empty, onStone;
    empty.Position = {1, 0, 1};
    onStone.CharacterData = Character("Tobin");
    onStone.Position = {6, 0, 6};
    Engine::LogCapture log;
    // The order matters: the load sets up the empty grid, the stone is put into it, and Generate
    // then places the characters. Slots passed to this load would be placed before the stone was
    // there.
    Load({}, {});
    Put({6, 1, 6}, stone);  // in the head's cell
    // The lambda is called on the spot and only serves to build the model inside the argument.
    environment->Generate(*world, [&] {
        WorldModel m;
        m.Characters = {empty, onStone};
        return m;
    }());
    EXPECT_TRUE(environment->Npcs().GetAll().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no character"));
    // The log counts slots from 1, so the second entry of the list, index 1, appears as character
    // 2.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Island character 2 at (6, 0, 6)"));
    // The stone blocks only the upper cell, so an empty lower cell shows that a refused character
    // leaves no part of itself behind.
    EXPECT_EQ(Occupant({6, 0, 6}), nullptr);
}

}  // namespace
