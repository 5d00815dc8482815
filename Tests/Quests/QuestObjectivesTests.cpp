// Runtime objectives and their trackers: progress text, counting each notification
// once per objective, snapshots while objectives complete, gather totals, upgrades
// reaching at least their status.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "Quests/QuestTestSupport.h"
#include "Scripts/Core/Characters/CharacterData.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Quests/MarkCollection.h"
#include "Scripts/Core/Quests/QuestObjective.h"
#include "Scripts/Core/Quests/QuestObjectiveTrackers.h"

namespace {

using namespace QuestTest;

// Drives runtime objectives through their trackers and checks progress text, completion and which
// objectives a tracker still holds. Quest data creates an objective, a tracker registers it by raw
// pointer, and a notification then reaches the tracker through the fake player, a shared event or
// a direct call to its handler. A match advances the objective, and one that completes leaves the
// tracker's list. The tests own the objectives, so these must outlive their registration.
class QuestObjectives : public QuestFixture {
protected:
    FakePlayer player;
};

TEST_F(QuestObjectives, ProgressTextCountsUpToTheRequirementAndStaysEmptyForOne) {
    QuestData& quest = Quest(1);
    auto& five = Dig(quest, sand, 5);
    auto& one = Dig(quest, log, 1);
    auto fresh = five.Create(&quest, false);
    // The second argument creates the objective already completed, and its text then shows the
    // full count, 5/5, instead of starting at 0.
    auto done = five.Create(&quest, true);
    auto single = one.Create(&quest, false);
    EXPECT_EQ(fresh->CountRequirement(), "0/5");
    EXPECT_EQ(done->CountRequirement(), "5/5");
    EXPECT_TRUE(done->IsCompleted());
    EXPECT_EQ(single->CountRequirement(), "");

    DigItemObjectiveTracker tracker(&player, events);
    tracker.BeginTracking();
    tracker.RegisterObjective(fresh.get());
    tracker.RegisterObjective(single.get());
    player.Dig(sand->Id);
    EXPECT_EQ(fresh->CountRequirement(), "1/5");
    // Four more digs after the first make five, which completes the objective. The tracker then
    // drops it, leaving only the log objective in the list.
    for (int i = 0; i < 4; ++i) player.Dig(sand->Id);
    EXPECT_TRUE(fresh->IsCompleted());
    EXPECT_EQ(fresh->CountRequirement(), "5/5");
    EXPECT_TRUE(tracker.Objectives().size() == 1 && tracker.Objectives()[0] == single.get());
    player.Dig(log->Id);
    EXPECT_TRUE(single->IsCompleted());
    // A requirement of one has no text before or after completion, so it does not switch to 1/1.
    EXPECT_EQ(single->CountRequirement(), "");
    EXPECT_NE(fresh->Name().find("<b>"), std::string::npos);
}

// Each kind: an objective registered twice still counts one notification once.
TEST_F(QuestObjectives, EveryTrackerCountsANotificationOncePerObjective) {
    QuestData& quest = Quest(1);
    Tolvarin::Core::Enemies::EnemyData enemyKind;
    QuestObjectiveTypeData character;  // a stand-in for a character asset
    struct Case {
        const char* name;
        // Returns a reference to data held by the quest, so it stays valid after the call while
        // the quest lives.
        std::function<IQuestObjectiveData&()> data;
        std::function<std::unique_ptr<IQuestObjectiveTracker>()> tracker;
        // Takes the tracker because the defeat and talk cases call its handler directly, while the
        // others go through the player or an event and ignore it.
        std::function<void(IQuestObjectiveTracker&)> notify;
        std::string progressAfterOne;  // empty: completes at the first match
    };
    // Generic, since it is applied to different objective data types, each with its own _count
    // member.
    auto count3 = [](auto& o) -> IQuestObjectiveData& {
        o._count = 3;
        return o;
    };
    const Case cases[] = {
        {"dig", [&]() -> IQuestObjectiveData& { return Dig(quest, sand, 3); },
         [&] { return std::make_unique<DigItemObjectiveTracker>(&player, events); },
         [&](IQuestObjectiveTracker&) { player.Dig(sand->Id); }, "1/3"},
        {"use",
         [&]() -> IQuestObjectiveData& {
             auto& o = quest.AddUseItemObjective(&use);
             o._item = fruit;
             return count3(o);
         },
         [&] { return std::make_unique<UseItemObjectiveTracker>(&player, events); },
         [&](IQuestObjectiveTracker&) { events->UseItemEvent->Notify(fruit->Id); }, "1/3"},
        {"defeat",
         [&]() -> IQuestObjectiveData& {
             auto& o = quest.AddEnemyDefeatedObjective(&defeat);
             o._enemy = &enemyKind;
             return count3(o);
         },
         [&] { return std::make_unique<EnemyDefeatObjectiveTracker>(nullptr, events); },
         [&](IQuestObjectiveTracker& t) { static_cast<EnemyDefeatObjectiveTracker&>(t).HandleEnemyDefeated(&enemyKind); },
         "1/3"},
        {"interact",
         [&]() -> IQuestObjectiveData& {
             auto& o = quest.AddInteractObjective(&interact);
             o._interactTarget = workbench;
             return o;
         },
         [&] { return std::make_unique<InteractObjectiveTracker>(nullptr, events); },
         [&](IQuestObjectiveTracker&) { events->InteractItemEvent->Notify(workbench->Id); }, ""},
        {"talk",
         [&]() -> IQuestObjectiveData& {
             auto& o = quest.AddNpcTalkObjective(&talk);
             o._npc = &character;
             return o;
         },
         [&] { return std::make_unique<NpcTalkObjectiveTracker>(nullptr, events); },
         [&](IQuestObjectiveTracker& t) { static_cast<NpcTalkObjectiveTracker&>(t).HandleNpcTalk(&character); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IQuestObjectiveData& data = c.data();
        auto objective = data.Create(&quest, false);
        int completions = 0;
        auto token = objective->OnComplete().Subscribe([&](IQuestObjective&) { ++completions; });
        auto tracker = c.tracker();
        tracker->BeginTracking();
        tracker->RegisterObjective(objective.get());
        // The second registration must have no effect. If the objective were held twice, one
        // notification would move it to 2/3 instead of 1/3.
        tracker->RegisterObjective(objective.get());
        c.notify(*tracker);
        if (c.progressAfterOne.empty()) {
            EXPECT_EQ(completions, 1);
            // Completion took the objective off the list, so this notification must not raise a
            // second completion.
            c.notify(*tracker);  // no longer held
            EXPECT_EQ(completions, 1);
        } else {
            EXPECT_EQ(objective->CountRequirement(), c.progressAfterOne);
            EXPECT_EQ(completions, 0);
        }
        tracker->EndTracking();
    }
}

TEST_F(QuestObjectives, ATrackerWorksOnASnapshotWhileCompletionsChangeItsList) {
    QuestData& quest = Quest(1);
    auto first = Dig(quest, sand, 1).Create(&quest, false);
    auto second = Dig(quest, sand, 1).Create(&quest, false);
    auto late = Dig(quest, sand, 1).Create(&quest, false);
    DigItemObjectiveTracker tracker(&player, events);
    tracker.BeginTracking();
    tracker.RegisterObjective(first.get());
    tracker.RegisterObjective(second.get());
    // The first completion untracks the second and makes a third live, as a quest's would.
    auto token = first->OnComplete().Subscribe([&](IQuestObjective&) {
        // Unregistering takes effect from the next notification: the second objective is already
        // in the copy, so this dig still completes it.
        tracker.UnregisterObjective(second.get());
        tracker.RegisterObjective(late.get());
    });
    player.Dig(sand->Id);
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_TRUE(second->IsCompleted());  // it was in the snapshot
    EXPECT_FALSE(late->IsCompleted());   // it joined after the notification
    // The late objective is now in the list when the notification starts, so this second dig
    // reaches it.
    player.Dig(sand->Id);
    EXPECT_TRUE(late->IsCompleted());
}

TEST_F(QuestObjectives, GatherShowsTheTotalAndCompletesTheFirstTimeItIsReached) {
    QuestData& quest = Quest(1);
    auto& data = Gather(quest, log, 5);
    GatherItemObjectiveTracker tracker(&player, events);
    tracker.BeginTracking();

    // Holding enough already: done at registration and never held.
    player.held[log->Id] = 6;
    auto early = data.Create(&quest, false);
    tracker.RegisterObjective(early.get());
    EXPECT_TRUE(early->IsCompleted());
    EXPECT_TRUE(tracker.Objectives().empty());

    player.held[log->Id] = 2;
    auto later = data.Create(&quest, false);
    tracker.RegisterObjective(later.get());
    EXPECT_EQ(later->CountRequirement(), "2/5");
    // The held amount is changed before the event is sent, because the event carries only the item
    // id and the tracker looks up the total itself. Progress follows that total, so it can fall,
    // here from 2/5 to 1/5.
    player.held[log->Id] = 1;
    events->InventoryItemEvent->Notify(log->Id);
    EXPECT_EQ(later->CountRequirement(), "1/5");
    events->InventoryItemEvent->Notify(sand->Id);  // another item changes nothing
    EXPECT_EQ(later->CountRequirement(), "1/5");
    player.held[log->Id] = 5;
    events->InventoryItemEvent->Notify(log->Id);
    EXPECT_TRUE(later->IsCompleted());
    // Completion is final: with nothing held any more the objective stays completed and keeps
    // showing 5/5, not 0/5.
    player.held[log->Id] = 0;
    events->InventoryItemEvent->Notify(log->Id);
    EXPECT_TRUE(later->IsCompleted());
    EXPECT_EQ(later->CountRequirement(), "5/5");
}

TEST_F(QuestObjectives, AnUpgradeCompletesAtItsStatusOrBeyond) {
    QuestData& quest = Quest(1);
    auto* boat = dynamic_cast<const Tolvarin::Core::Items::ThingItemData*>(Item("Items/Things/Boat.json"));
    ASSERT_NE(boat, nullptr);
    auto& data = quest.AddUpgradeObjective(&upgrade);
    data._upgradeTarget = boat;
    data._upgradeStatus = 2;
    UpgradeObjectiveTracker tracker(nullptr, events);
    const struct {
        int itemId, status;
        bool completes;
    } cases[] = {{boat->Id, 1, false}, {boat->Id, 2, true}, {boat->Id, 3, true}, {workbench->Id, 3, false}};
    // With a target status of 2, status 1 falls short while 2 and 3 both complete. The workbench
    // at 3 does not, because the item has to match as well as the status.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto objective = data.Create(&quest, false);
        tracker.RegisterObjective(objective.get());
        tracker.HandleUpgrade(c.itemId, c.status);
        EXPECT_EQ(objective->IsCompleted(), c.completes);
        // The objective is destroyed at the end of this pass while the tracker lives on, so it
        // must be taken out first or the tracker would keep a dangling pointer for the next case.
        tracker.UnregisterObjective(objective.get());
    }
    EXPECT_EQ(data.Count(), 1);

    // A placed boat already at the status, or past it, completes the objective at registration.
    const struct {
        std::vector<int> placed;
        // One placed boat far enough along is sufficient: with statuses 1 and 3 the objective
        // completes through the second, while a single boat at 1 does not.
        bool completes;
    } placedCases[] = {{{}, false}, {{1}, false}, {{2}, true}, {{1, 3}, true}};
    for (const auto& c : placedCases) {
        std::vector<int> placed = c.placed;
        // The third argument supplies the statuses of the things already placed, and the tracker
        // consults it on registration. The lambda holds its own copy of the list and answers the
        // same for any target.
        UpgradeObjectiveTracker registering(nullptr, events, [placed](const auto&) { return placed; });
        auto objective = data.Create(&quest, false);
        registering.RegisterObjective(objective.get());
        EXPECT_EQ(objective->IsCompleted(), c.completes) << placed.size();
        // An objective completed during registration must not stay in the list, so the list is
        // empty exactly when the case completes.
        EXPECT_EQ(registering.Objectives().empty(), c.completes);
    }
    // The icon is the target level's own.
    EXPECT_EQ(data.Create(&quest, false)->Icon(), "UI/Travel/BoatRaftWithSail.png");
}

// Talks arrive as the character's data; a talk counts for that character only, and a
// second asset of the same id (a reload) is still that character.
TEST_F(QuestObjectives, ATalkCountsForItsOwnCharacterOnly) {
    using Tolvarin::Core::Characters::CharacterData;
    auto character = [](int id, const char* key) {
        CharacterData data;
        data.Id = id;
        data.Icon = std::string("Icons/Characters/") + key + ".png";
        data._nameLocalized = Engine::LocalizedString("Things", std::string("character.") + key + ".name");
        return data;
    };
    // maraAgain is a separate object with the same id as mara, standing for the asset loaded a
    // second time.
    CharacterData mara = character(1, "mara"), tobin = character(2, "tobin"), maraAgain = character(1, "mara");
    QuestData& quest = Quest(1);
    auto talkTo = [&](const CharacterData& who) -> NpcTalkObjectiveData& {
        auto& o = quest.AddNpcTalkObjective(&talk);
        // Stores the address, not a copy, so the characters above must outlive the quest data and
        // objectives made from them.
        o._npc = &who;
        return o;
    };
    auto toMara = talkTo(mara).Create(&quest, false);
    auto toTobin = talkTo(tobin).Create(&quest, false);
    // The name sits in bold tags and is the text looked up for the key character.mara.name, not
    // the key itself.
    EXPECT_NE(toMara->Name().find("<b>Mara</b>"), std::string::npos) << toMara->Name();
    EXPECT_EQ(toMara->Icon(), "Icons/Characters/mara.png");

    NpcTalkObjectiveTracker tracker(nullptr, events);
    tracker.BeginTracking();
    tracker.RegisterObjective(toMara.get());
    tracker.RegisterObjective(toTobin.get());
    const CharacterData* nobody = nullptr;
    // A talk without a character must be tolerated and must not complete Mara's objective.
    events->NpcTalkEvent->Notify(nobody);
    events->NpcTalkEvent->Notify(&tobin);
    EXPECT_FALSE(toMara->IsCompleted());
    EXPECT_TRUE(toTobin->IsCompleted());
    QuestObjectiveTypeData notACharacter;
    // The handler accepts a general data pointer, so it also has to turn away an object that is
    // not a character at all.
    tracker.HandleNpcTalk(&notACharacter);
    EXPECT_FALSE(toMara->IsCompleted());
    // A different address but the same id, 1, so characters have to be compared by id; comparing
    // pointers would leave this objective open.
    events->NpcTalkEvent->Notify(&maraAgain);
    EXPECT_TRUE(toMara->IsCompleted());
    EXPECT_TRUE(tracker.Objectives().empty());
    tracker.EndTracking();
}

TEST_F(QuestObjectives, ADefeatedBoarCountsForBoarsOnly) {
    QuestData& quest = Quest(1);
    auto* boar = assets->Load<Tolvarin::Core::Enemies::EnemyData>("Enemies/Boar.json");
    auto* golem = assets->Load<Tolvarin::Core::Enemies::EnemyData>("Enemies/Golem.json");
    ASSERT_TRUE(boar && golem);
    auto& data = quest.AddEnemyDefeatedObjective(&defeat);
    data._enemy = boar;
    data._count = 2;
    auto objective = data.Create(&quest, false);
    EXPECT_NE(objective->Name().find("<b>Boar</b>"), std::string::npos) << objective->Name();
    EnemyDefeatObjectiveTracker tracker(nullptr, events);
    tracker.BeginTracking();
    tracker.RegisterObjective(objective.get());
    // The golem goes through the same event as the boars, so the tracker must compare the enemy
    // and leave the count at 0/2.
    events->EnemyDefeatedEvent->Notify(golem);
    EXPECT_EQ(objective->CountRequirement(), "0/2");
    events->EnemyDefeatedEvent->Notify(boar);
    events->EnemyDefeatedEvent->Notify(boar);
    EXPECT_TRUE(objective->IsCompleted());
}

TEST_F(QuestObjectives, ObjectivesOfAnotherKindAreIgnoredAndItemKindsMarkNothing) {
    QuestData& quest = Quest(1);
    auto gatherObjective = Gather(quest, log, 2).Create(&quest, false);
    DigItemObjectiveTracker tracker(&player, events);
    // Registration filters by kind: a dig tracker refuses a gather objective quietly, leaving its
    // list empty and raising no error.
    tracker.RegisterObjective(gatherObjective.get());
    EXPECT_TRUE(tracker.Objectives().empty());
    int marks = 0;
    // Starts as false so that a true afterwards can only have come from the event.
    bool empty = false;
    auto token = events->MarkObjectiveEvent->Subscribe(this, [&](const MarkCollection& m) {
        ++marks;
        empty = m.IsEmpty();
    });
    // Marking still sends exactly one event, with nothing in the collection, so listeners are told
    // there is nothing to mark instead of hearing nothing.
    tracker.Mark(gatherObjective.get());
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(empty);
}

}  // namespace
