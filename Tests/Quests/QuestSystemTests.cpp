// The quest system over a store in memory: island quests taken one per load and
// tracked, priority levels, completion paying once (also when met at registration),
// character offers by group, infinite quests, untracking, and a damaged record.
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Quests/QuestTestSupport.h"
#include "Scripts/Core/Quests/MarkCollection.h"
#include "Scripts/Core/Quests/QuestModel.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Game/Quests/GameQuestSystem.h"

namespace {

using namespace QuestTest;
using Tolvarin::Core::Worlds::IslandDiscoveryType;
using Tolvarin::Game::Quests::GameQuestSystem;

// Fixture for the quest system: the store, player and catalogue live as long as the test, while
// Load replaces the loader and the system. What survives a second Load therefore came through the
// store or the player, not from the old system. The catalogue keeps the address of palm, so palm
// has to stay a member.
class QuestSystem : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        palm.WorldName = "PalmCove";
        // Subscribed before the first Load, because taking a quest raises this event inside Init.
        // The status is copied at the moment of the event, and the list runs on across the loads
        // of one test.
        statusEvents = events->QuestStatusChangedEvent->Subscribe(this, [this](QuestModel* const& q) {
            statusChanges.emplace_back(q->Data().Id, q->Status());
        });
        marks = events->MarkObjectiveEvent->Subscribe(this, [this](const MarkCollection& m) { lastMarksEmpty = m.IsEmpty(); });
    }
    void TearDown() override {
        // Both handlers capture this fixture, so they are dropped before the base class takes its
        // own state down.
        statusEvents.Reset();
        marks.Reset();
        QuestFixture::TearDown();
    }
    void IslandGroup(std::vector<const QuestData*> members) {
        catalogue.IslandQuests.push_back({&palm, &Group(QuestGroupType::Sequence, std::move(members))});
    }
    // A scene load: a fresh loader over the same file, a fresh system.
    GameQuestSystem& Load(const std::string& island = "PalmCove") {
        // The old system holds a raw pointer to the loader, so it is destroyed at once, before the
        // next line frees that loader.
        if (system) Engine::DestroyImmediate(system->gameObject());
        service = std::make_unique<QuestLoadService>(&store);
        // Sets the starting discovery level, which stays in force when the record holds a level
        // that cannot be read.
        service->Init(IslandDiscoveryType::Raft);
        system = Engine::GameObject::Create("Quests")->AddComponent<GameQuestSystem>();
        // These four references must be set before Init, which already takes quests, writes the
        // store and raises events.
        system->_allQuestsData = &catalogue;
        system->_objectiveLookup = &lookup;
        system->_loadService = service.get();
        system->_events = events;
        system->Init(nullptr, &player, island);
        return *system;
    }
    // Null when the current system has no model for the id. The pointer belongs to that system, so
    // ask again after each Load.
    QuestModel* Model(int id) { return system->FindQuest(id); }
    // Null both when nothing was saved and when the record lacks this quest. The result points
    // into the stored record, so fetch it again after an action that may save.
    const QuestStatusSaveModel* Saved(int id) const {
        if (!store.file) return nullptr;
        for (const auto& s : store.file->Statuses())
            if (s.QuestId() == id) return &s;
        return nullptr;
    }

    Tolvarin::Core::Worlds::Data::IslandData palm;
    FakePlayer player;
    MemoryStore store;
    std::unique_ptr<QuestLoadService> service;
    GameQuestSystem* system = nullptr;
    std::vector<std::pair<int, QuestStatus>> statusChanges;
    bool lastMarksEmpty = false;
    Engine::Subscription statusEvents, marks;
};

// The first load takes 101 and tracks it, the second takes 102, and the third finds the group used
// up and leaves 101 active.
TEST_F(QuestSystem, EachLoadOfAnIslandTakesItsNextQuestAndTheFirstIsTracked) {
    QuestData& first = Quest(101);
    Dig(first, sand, 5);
    QuestData& second = Quest(102);
    Dig(second, log, 2);
    IslandGroup({&first, &second});

    Load();
    ASSERT_NE(Model(101), nullptr);
    EXPECT_EQ(Model(101)->Status(), QuestStatus::Active);
    EXPECT_EQ(system->TrackedQuest(), Model(101));
    ASSERT_EQ(statusChanges.size(), 1u);
    EXPECT_EQ(statusChanges[0], std::make_pair(101, QuestStatus::Unknown));  // raised while still new
    ASSERT_TRUE(store.file.has_value());
    EXPECT_EQ(store.file->MarkedQuestId(), 101);
    ASSERT_NE(Saved(101), nullptr);
    EXPECT_EQ(Saved(101)->Status(), QuestStatus::Active);
    EXPECT_EQ(Saved(102), nullptr);  // the others stay new and unsaved

    Load();
    EXPECT_EQ(Model(102)->Status(), QuestStatus::Active);
    // Taking 102 does not move the tracking away from 101, which came back from the saved mark.
    EXPECT_EQ(system->TrackedQuest(), Model(101));
    EXPECT_EQ(Model(101)->Objectives()[0]->CountRequirement(), "0/5");
    Load("palmcove");  // the island's name is matched ignoring case
    EXPECT_EQ(Model(101)->Status(), QuestStatus::Active);
}

// The quest needs two digs and gets three, so the checks after the third also cover an event that
// arrives when the quest is already done.
TEST_F(QuestSystem, DiggingCompletesTheQuestPaysOnceAndUntracksIt) {
    QuestData& quest = Quest(101);
    Dig(quest, sand, 2);
    quest.Reward.Coins = 10;
    quest.Reward.Keys = 1;
    quest.Reward.Items = {{fruit, 2}};
    IslandGroup({&quest});
    Load();
    player.Dig(sand->Id);
    EXPECT_EQ(Model(101)->Status(), QuestStatus::Active);
    player.Dig(sand->Id);
    // One dig too many: a second payment would show as 20 coins, 2 keys and 4 fruit.
    player.Dig(sand->Id);
    EXPECT_EQ(Model(101)->Status(), QuestStatus::Completed);
    EXPECT_EQ(system->HeldCoins(), 10);
    EXPECT_EQ(system->HeldKeys(), 1);
    EXPECT_EQ(player.held[fruit->Id], 2);
    EXPECT_EQ(system->TrackedQuest(), nullptr);
    EXPECT_TRUE(lastMarksEmpty);
    // One entry from taking the quest and one from completing it; the extra dig added none.
    ASSERT_EQ(statusChanges.size(), 2u);
    EXPECT_EQ(statusChanges[1], std::make_pair(101, QuestStatus::Completed));
    EXPECT_EQ(Saved(101)->Status(), QuestStatus::Completed);
    EXPECT_EQ(store.file->MarkedQuestId(), -1);
    EXPECT_EQ(system->GetKnownQuests().size(), 1u);
}

TEST_F(QuestSystem, AQuestMetAtRegistrationCompletesAndPaysOnce) {
    QuestData& quest = Quest(101);
    Gather(quest, log, 3);
    quest.Reward.Coins = 7;
    IslandGroup({&quest});
    // The logs are held before Load, so the objective is met as soon as it is registered, and the
    // quest is taken, completed and paid within a single Init.
    player.held[log->Id] = 3;
    Load();
    EXPECT_EQ(Model(101)->Status(), QuestStatus::Completed);
    EXPECT_EQ(system->HeldCoins(), 7);
    EXPECT_EQ(system->TrackedQuest(), nullptr);
    EXPECT_EQ(Saved(101)->Status(), QuestStatus::Completed);
    ASSERT_EQ(statusChanges.size(), 2u);
    EXPECT_EQ(statusChanges[1].second, QuestStatus::Completed);
    Load();  // a completed Once quest stays as it was
    // Held coins belong to the system and start at 0 in a new one, so 0 here means the second load
    // paid nothing.
    EXPECT_EQ(system->HeldCoins(), 0);
    EXPECT_EQ(Model(101)->Status(), QuestStatus::Completed);
}

// Last means last in the list: both objectives have priority 0, and one log finishes the second
// while no sand has been dug. The first is then closed along with the quest, in the model and in
// the saved flags.
TEST_F(QuestSystem, TheLastObjectiveDoneCompletesTheQuestWhateverTheOthers) {
    QuestData& quest = Quest(101);
    Dig(quest, sand, 3);
    Dig(quest, log, 1);
    quest.Reward.Coins = 5;
    IslandGroup({&quest});
    Load();
    player.Dig(log->Id);
    EXPECT_EQ(Model(101)->Status(), QuestStatus::Completed);
    for (const auto& o : Model(101)->Objectives()) EXPECT_TRUE(o->IsCompleted());
    EXPECT_EQ(Saved(101)->Objectives(), std::vector<bool>({true, true}));
    // The sand objective was closed with the quest, so this dig must not bring another 5 coins.
    player.Dig(sand->Id);
    EXPECT_EQ(system->HeldCoins(), 5);
}

// Which objectives are live: dig each item in turn and see which complete.
TEST_F(QuestSystem, PriorityLevelsOpenObjectivesAsEarlierOnesComplete) {
    // Objective i wants one of items[i], so a dig of index i can finish that objective and no
    // other.
    ItemData* items[] = {sand, log, fruit, workbench};
    struct Case {
        const char* name;
        std::vector<int> priorities;
        std::vector<int> digs;              // item index per dig, in order
        std::vector<bool> completedAfter;   // per objective
    };
    // In the names the letter is the objective's place in the list and the digit its priority.
    // With {0, 1, 0, 2}, digging A opens level 1, digging B opens level 2, and D can then be
    // finished although C, at level 0, is still open.
    const Case cases[] = {
        {"A0 B0 live at once", {0, 0, 1}, {0, 1}, {true, true, false}},
        {"either of A0 B0 opens C1", {0, 0, 1}, {1, 2}, {false, true, true}},
        {"C1 waits for A0 or B0", {0, 0, 1}, {2}, {false, false, false}},
        {"A0 opens B1", {0, 1, 0, 2}, {0, 1}, {true, true, false, false}},
        {"B1 done opens D2 while C0 is open", {0, 1, 0, 2}, {0, 1, 3}, {true, true, false, true}},
        // A later, lower objective done first must not hide D for good.
        {"C0 before B1 still lets B1 open D2", {0, 1, 0, 2}, {0, 2, 1, 3}, {true, true, true, true}},
    };
    int id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the catalogue of the previous case. The quests and groups themselves stay owned
        // by the fixture, so the old system's pointers hold until Load destroys it.
        catalogue = AllQuestsData();
        QuestData& quest = Quest(++id);
        // One objective more at the end keeps the quest open through the case.
        for (std::size_t i = 0; i < c.priorities.size(); ++i) Dig(quest, items[i], 1, c.priorities[i]);
        // Finishing the last objective closes all the others, so without this one, digging D would
        // mark C done too and spoil the fifth case. It cannot be met here, since a dig adds
        // nothing to what the player holds, and the check loop stops before it.
        Gather(quest, sand, 99, 9);
        store.file.reset();
        IslandGroup({&quest});
        Load();
        for (int d : c.digs) player.Dig(items[d]->Id);
        for (std::size_t i = 0; i < c.completedAfter.size(); ++i)
            EXPECT_EQ(Model(id)->Objectives()[i]->IsCompleted(), c.completedAfter[i]) << "objective " << i;
    }
}

TEST_F(QuestSystem, ACharactersSequenceGroupIsOfferedInOrderAndParallelAtOnce) {
    QuestObjectiveTypeData character;  // any asset stands for the character
    QuestData& q1 = Quest(1);
    Dig(q1, sand, 1);
    QuestData& q2 = Quest(2);
    Dig(q2, log, 1);
    QuestData& q3 = Quest(3);
    Dig(q3, fruit, 1);
    QuestData& p1 = Quest(4);
    Dig(p1, workbench, 1);
    QuestData& p2 = Quest(5);
    Dig(p2, workbench, 2);
    catalogue.NpcQuests.push_back({&character, {&Group(QuestGroupType::Sequence, {&q1, &q2, &q3}),
                                                &Group(QuestGroupType::Parallel, {&p1, &p2})}});
    // The ids in the order the system offers them, asked afresh at each call because completions
    // change the answer.
    auto ids = [&] {
        std::vector<int> out;
        for (QuestModel* q : system->FindNpcQuests(&character)) out.push_back(q->Data().Id);
        return out;
    };
    Load();
    EXPECT_EQ(ids(), std::vector<int>({1, 4, 5}));
    // A later member of a sequence gets no model until the one before it is completed.
    EXPECT_EQ(Model(2), nullptr);
    system->InteractQuest(Model(1));
    system->InteractQuest(Model(4));
    // Quests taken but not completed stay in the character's list.
    EXPECT_EQ(ids(), std::vector<int>({1, 4, 5}));
    player.Dig(sand->Id);
    // This completes 4, which wants one workbench. Quest 5 wants workbenches as well but was never
    // taken, so it simply stays on offer.
    player.Dig(workbench->Id);
    EXPECT_EQ(ids(), std::vector<int>({2, 5}));
    EXPECT_EQ(Model(2)->Status(), QuestStatus::Unknown);
    Load();  // an offer nobody took is not saved
    // The offer of 2 is worked out again from the saved completion of 1.
    EXPECT_EQ(ids(), std::vector<int>({2, 5}));
    system->TakeQuest(Model(2));
    player.Dig(log->Id);
    EXPECT_EQ(ids(), std::vector<int>({3, 5}));
    QuestObjectiveTypeData stranger;
    EXPECT_TRUE(system->FindNpcQuests(&stranger).empty());
}

TEST_F(QuestSystem, AnInfiniteQuestStartsAgainAfterAReloadAndPaysAgain) {
    QuestData& quest = Quest(105, QuestRecurrenceType::Infinite);
    Dig(quest, sand, 2);
    quest.Reward.Coins = 5;
    IslandGroup({&quest});
    Load();
    player.Dig(sand->Id);
    player.Dig(sand->Id);
    // Paid by the first system; the 5 at the end is the second system's own payment, since its
    // coins started again from 0.
    EXPECT_EQ(system->HeldCoins(), 5);
    EXPECT_EQ(Saved(105)->Status(), QuestStatus::Completed);
    Load();
    // For an infinite quest a saved completion does not last: the next load makes it active with
    // its objectives cleared. A quest that runs once stays completed.
    EXPECT_EQ(Model(105)->Status(), QuestStatus::Active);
    EXPECT_FALSE(Model(105)->Objectives()[0]->IsCompleted());
    EXPECT_EQ(Model(105)->Objectives()[0]->CountRequirement(), "0/2");
    player.Dig(sand->Id);
    player.Dig(sand->Id);
    EXPECT_EQ(Model(105)->Status(), QuestStatus::Completed);
    EXPECT_EQ(system->HeldCoins(), 5);
}

TEST_F(QuestSystem, MarkingTheTrackedQuestAgainUntracksItAndSavesNone) {
    QuestData& quest = Quest(101);
    Dig(quest, sand, 5);
    IslandGroup({&quest});
    Load();
    EXPECT_TRUE(system->IsMarked(Model(101)));
    // Cleared first, so that a true value below can come only from the event raised by untracking.
    lastMarksEmpty = false;
    // MarkQuest is a toggle and returns whether the quest is tracked afterwards.
    EXPECT_FALSE(system->MarkQuest(Model(101)));
    EXPECT_EQ(system->TrackedQuest(), nullptr);
    EXPECT_TRUE(lastMarksEmpty);
    EXPECT_EQ(store.file->MarkedQuestId(), -1);
    Load();
    // The saved -1 is respected: an active quest is not tracked again just because the island was
    // loaded.
    EXPECT_EQ(system->TrackedQuest(), nullptr);
    EXPECT_TRUE(system->MarkQuest(Model(101)));
    EXPECT_EQ(store.file->MarkedQuestId(), 101);
    Load();
    EXPECT_EQ(system->TrackedQuest(), Model(101));
}

TEST_F(QuestSystem, RewardItemsThatDoNotFitDropAtThePlayer) {
    QuestData& quest = Quest(101);
    Dig(quest, sand, 1);
    quest.Reward.Items = {{fruit, 3}, {log, 4}};
    IslandGroup({&quest});
    // Room for 5 against a reward of 7: the three fruit go in first and leave room for 2, so two
    // of the four logs are held and two dropped.
    player.room = 5;
    Load();
    player.Dig(sand->Id);
    EXPECT_EQ(player.held[fruit->Id] + player.held[log->Id], 5);
    ASSERT_EQ(player.dropped.size(), 1u);
    EXPECT_EQ(player.dropped[0], std::make_pair(static_cast<int>(log->Id), 2));
}

TEST_F(QuestSystem, ADamagedRecordIsReadForWhatItCanMean) {
    QuestData& quest = Quest(101);
    Dig(quest, sand, 5);
    // In the catalogue but in no group, so only its saved record could give it a model. The null
    // model below thus shows that the record was refused for its status.
    QuestData& other = Quest(102);
    Dig(other, sand, 5);
    IslandGroup({&quest});
    QuestsSaveModel record({QuestStatusSaveModel(102, static_cast<QuestStatus>(7), {false}),
                            QuestStatusSaveModel(999, QuestStatus::Active, {false}),
                            QuestStatusSaveModel(101, QuestStatus::Active, {false})},
                           101);
    record.UpdateIslandDiscovery(static_cast<IslandDiscoveryType>(9));
    store.file = record;
    Engine::LogCapture log;
    Load();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "status 7"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "discovery level 9"));
    EXPECT_EQ(Model(102), nullptr);
    EXPECT_EQ(Model(999), nullptr);
    EXPECT_EQ(system->TrackedQuest(), Model(101));
    // The unreadable level 9 gives way to the level the loader was started with.
    EXPECT_EQ(system->GetIslandDiscoveryType(), IslandDiscoveryType::Raft);

    system->UpdateIslandDiscovery(12);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "discovery level 12"));
    // A valid level after a refused one is still accepted and written.
    system->UpdateIslandDiscovery(3);
    EXPECT_EQ(store.file->IslandDiscoveryType(), IslandDiscoveryType::Boat);
    Load();
    EXPECT_EQ(system->GetIslandDiscoveryType(), IslandDiscoveryType::Boat);
}

TEST_F(QuestSystem, TheDiscoveryLevelIsWrittenBeforeAnyQuestIsTaken) {
    // No island has this name, so no quest is taken and nothing is saved. The store refuses a
    // model without data, so the write below shows that a discovery level alone counts as data.
    Load("Nowhere");
    EXPECT_FALSE(store.file.has_value());
    system->UpdateIslandDiscovery(2);
    ASSERT_TRUE(store.file.has_value());
    Load("Nowhere");
    EXPECT_EQ(system->GetIslandDiscoveryType(), IslandDiscoveryType::RaftWithSail);
}

}  // namespace
