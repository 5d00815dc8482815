// The quest screens built as the survival scene builds them, over quests made in
// code: the journal's groups and selection, taking and tracking from the list, the
// status cards, the world markers, the character screen and the bed's screen.
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Quests/QuestTestSupport.h"
#include "Scripts/Core/Characters/CharacterData.h"
#include "Scripts/Core/Quests/MarkCollection.h"
#include "Scripts/Core/Quests/QuestModel.h"
#include "Scripts/Core/Quests/QuestTargets.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Game/Quests/GameQuestSystem.h"
#include "Scripts/Game/UI/DayPeriodScreen.h"
#include "Scripts/Game/UI/NpcScreen.h"
#include "Scripts/Game/UI/Quests/QuestDetailUI.h"
#include "Scripts/Game/UI/Quests/QuestListScreen.h"
#include "Scripts/Game/UI/Quests/QuestListUI.h"
#include "Scripts/Game/UI/Quests/QuestMarkingUI.h"
#include "Scripts/Game/UI/Quests/QuestScreens.h"
#include "Scripts/Game/UI/Quests/QuestTrackerUI.h"
#include "Scripts/Game/UI/UISound.h"
#include "Engine/UI/Button.h"

namespace {

using namespace QuestTest;
using Tolvarin::Core::Worlds::IslandDiscoveryType;
using Tolvarin::Game::Quests::GameQuestSystem;
using namespace Tolvarin::Game::UI;

// Builds the quest system and its screens without loading a scene. A test first fills the
// catalogue, and the store if it needs saved progress, then calls Start, which wires the service,
// the system and the screens together. From there it drives screens through their handlers or
// raises events, and checks both the widgets and the quest models behind them. Data set up after
// Start is not what the system was initialized from.
class QuestScreensTest : public QuestFixture {
protected:
    // The world name matches Start's default island, which is how quests listed under palm become
    // the current island's. Sound counts are static and would otherwise carry over from the
    // previous test.
    void SetUp() override {
        QuestFixture::SetUp();
        palm.WorldName = "PalmCove";
        UISound::ResetCounts();
    }
    // Passing an island with no entry in the catalogue, such as "Nowhere", leaves the system
    // without island quests, which keeps them out of the character and marker tests.
    void Start(const std::string& island = "PalmCove") {
        service = std::make_unique<QuestLoadService>(&store);
        service->Init(IslandDiscoveryType::Raft);
        system = Engine::GameObject::Create("Quests")->AddComponent<GameQuestSystem>();
        // The system gets raw pointers to fixture members, so they have to be set before the first
        // frame and stay alive while it runs.
        system->_allQuestsData = &catalogue;
        system->_objectiveLookup = &lookup;
        system->_loadService = service.get();
        system->_events = events;
        screens = CreateQuestScreens(system, nullptr, nullptr);
        Frames(1);
        // The screens are created before the system is initialized, so they are present for what
        // Init announces. The tracker's card for a newly taken quest, counted right after Start in
        // one test, depends on this order.
        system->Init(nullptr, &player, island);
        Frames(1);
    }
    QuestListUI& Journal() { return *screens.Journal->_questListUi; }
    // Null when the list has no group of that status. Most callers dereference the result
    // directly, so they must ask for a status the list does show.
    Quests::QuestListGroupUI* Group(QuestStatus status, QuestListUI& list) {
        for (auto* g : list._questGroups)
            if (g->Status == status) return g;
        return nullptr;
    }
    // An entry's group is told by its parent transform, because changing status moves the entry
    // from one parent to another. A null entry or group gives false instead of crashing.
    static bool Under(QuestEntryUI* entry, Quests::QuestListGroupUI* group) {
        return entry && group && entry->transform().parent() == &group->ItemsParent->transform();
    }
    // An inactive entry counts as absent, since the list can keep an entry object that it no
    // longer shows.
    QuestEntryUI* EntryOf(QuestListUI& list, int id) {
        for (QuestEntryUI* e : list.Entries())
            if (e->Quest && e->Quest->Data().Id == id && e->gameObject()->activeSelf()) return e;
        return nullptr;
    }

    Tolvarin::Core::Worlds::Data::IslandData palm;
    FakePlayer player;
    MemoryStore store;
    // Declared after store, which it points to, so it is destroyed first.
    std::unique_ptr<QuestLoadService> service;
    GameQuestSystem* system = nullptr;
    QuestScreens screens;
};

TEST_F(QuestScreensTest, AJournalWithNoQuestsShowsEveryGroupEmptyAndNoDetail) {
    Start("Nowhere");
    screens.Journal->Show();
    EXPECT_TRUE(screens.Journal->IsOpen());
    // An open journal pauses the game by setting the time scale to zero; hiding it must put back
    // 1, as checked below.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    for (auto* group : Journal()._questGroups) {
        // An empty group is still expanded, but it shows its label in place of the items' parent.
        EXPECT_TRUE(group->IsExpanded());
        EXPECT_TRUE(group->_emptyLabel->activeSelf());
        EXPECT_FALSE(group->ItemsParent->gameObject()->activeSelf());
    }
    EXPECT_FALSE(Journal()._questContent->activeSelf());
    screens.Journal->Hide();
    EXPECT_FALSE(screens.Journal->IsOpen());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(QuestScreensTest, OpeningTheJournalOnAQuestSelectsItAndExpandsItsGroup) {
    QuestData& active = Quest(101);
    Dig(active, sand, 5);
    QuestData& done = Quest(102);
    Dig(done, log, 1);
    catalogue.IslandQuests.push_back({&palm, &QuestFixture::Group(QuestGroupType::Sequence, {&active, &done})});
    // The save marks 102 as completed although 101 precedes it in the sequence. That gives the
    // journal one active and one completed quest from the start.
    store.file = QuestsSaveModel({QuestStatusSaveModel(102, QuestStatus::Completed, {true})}, -1);
    Start();
    // The first opening builds the list. Both groups are then collapsed while it is closed, so
    // finding them expanded later proves that the second opening did it.
    screens.Journal->Show();
    screens.Journal->Hide();
    Group(QuestStatus::Active, Journal())->HandleToggle(false);
    Group(QuestStatus::Completed, Journal())->HandleToggle(false);
    // Stands for a request to open on a certain quest; Show reads it.
    screens.Journal->_selectedQuestId = 102;
    screens.Journal->Show();
    ASSERT_NE(Journal().SelectedEntry(), nullptr);
    EXPECT_EQ(Journal().SelectedEntry()->Quest->Data().Id, 102);
    EXPECT_TRUE(Group(QuestStatus::Completed, Journal())->IsExpanded());
    EXPECT_TRUE(Group(QuestStatus::Active, Journal())->IsExpanded());  // the first listed quest's group too
    EXPECT_TRUE(Journal()._questContent->activeSelf());
    // The request is used up by the opening, so the next one does not jump to 102 again.
    EXPECT_EQ(screens.Journal->_selectedQuestId, 0);
    EXPECT_EQ(Journal()._questStatus->_statusLabel->text(), "Completed");
    // A finished quest cannot be tracked, so its detail hides the button.
    EXPECT_FALSE(Journal()._questStatus->_trackBtn->gameObject()->activeSelf());
    // The objective rows show the quest's progress, done ones struck through.
    const auto& rows = Journal()._questViewUi->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows[0]->_nameLabel->text().find("<s>"), std::string::npos);
}

TEST_F(QuestScreensTest, TrackingASecondQuestUnmarksTheFirstEntry) {
    QuestData& first = Quest(101);
    Dig(first, sand, 5);
    QuestData& second = Quest(102);
    Dig(second, log, 5);
    catalogue.IslandQuests.push_back({&palm, &QuestFixture::Group(QuestGroupType::Sequence, {&first, &second})});
    Start();
    // Takes 102 by hand because the sequence has only started 101, and moving the tracking needs
    // two active quests.
    system->TakeQuest(system->FindQuest(102));
    screens.Journal->Show();
    QuestEntryUI* one = EntryOf(Journal(), 101);
    QuestEntryUI* two = EntryOf(Journal(), 102);
    ASSERT_TRUE(one && two);
    // Taking the second quest did not move the tracking, which stays on 101 until the button is
    // clicked.
    EXPECT_TRUE(one->IsTracked);
    Journal().SelectEntry(two);
    EXPECT_EQ(Journal()._questStatus->_statusLabel->text(), "Active");
    EXPECT_TRUE(Journal()._questStatus->_trackBtn->gameObject()->activeSelf());
    // The button acts on the selected entry, which is why 102 is selected first. One click must
    // clear the old entry's mark, set the new one and change the system's tracked quest.
    Journal().HandleTrackBtnClick();
    EXPECT_FALSE(one->IsTracked);
    EXPECT_TRUE(two->IsTracked);
    EXPECT_EQ(system->TrackedQuest(), two->Quest);
    Journal().HandleTrackBtnClick();  // again: nothing tracked
    EXPECT_FALSE(two->IsTracked);
    EXPECT_EQ(system->TrackedQuest(), nullptr);
}

TEST_F(QuestScreensTest, TheCharacterScreenListsTheirQuestsAndTakingMovesOneToActive) {
    // Two bare targets are enough here: the screen finds quests by the object it is shown, and
    // loner has none in the catalogue.
    QuestObjectiveTypeData character, loner;
    QuestData& offer = Quest(7);
    Dig(offer, sand, 2);
    catalogue.NpcQuests.push_back({&character, {&QuestFixture::Group(QuestGroupType::Parallel, {&offer})}});
    Start("Nowhere");
    NpcScreen& npc = *screens.Character;
    npc.Show(&loner);
    EXPECT_TRUE(npc.IsOpen());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(npc._questListUI->SelectedEntry(), nullptr);
    EXPECT_FALSE(npc._questListUI->_questContent->activeSelf());
    npc.Hide();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    npc.Show(&character);
    QuestListUI& list = *npc._questListUI;
    QuestEntryUI* entry = list.SelectedEntry();
    ASSERT_NE(entry, nullptr);
    // The Unknown group holds offers that have not been taken yet.
    EXPECT_TRUE(Under(entry, Group(QuestStatus::Unknown, list)));
    EXPECT_EQ(list._questStatus->_statusLabel->text(), "Take");
    EXPECT_TRUE(list._questStatus->_statusBtn->interactable());
    EXPECT_FALSE(list._questStatus->_trackBtn->gameObject()->activeSelf());
    // Taking changes the quest's status and moves the same entry under Active, so the entry
    // pointer read earlier is still used below.
    list.HandleStatusBtnClick();
    EXPECT_EQ(entry->Quest->Status(), QuestStatus::Active);
    EXPECT_TRUE(Under(entry, Group(QuestStatus::Active, list)));
    EXPECT_TRUE(Group(QuestStatus::Active, list)->IsExpanded());
    EXPECT_EQ(list._questStatus->_statusLabel->text(), "Active");
    EXPECT_TRUE(list._questStatus->_trackBtn->gameObject()->activeSelf());
    EXPECT_TRUE(entry->IsTracked);  // nothing was tracked, so the taken quest is
    // Once taken, the quest cannot be taken again, so the button now serves as a plain status
    // label.
    EXPECT_FALSE(list._questStatus->_statusBtn->interactable());
}

TEST_F(QuestScreensTest, TheCharacterDescriptionPutsTheAgeOnTheFirstLine) {
    Start("Nowhere");
    Tolvarin::Core::Quests::Targets::CharacterInfo info;
    info.Age = 42;
    info.Role = "Fisher";
    info.BackStory = "Came with the tide.";
    const std::string text = screens.Character->FormatDescription(info);
    // If there were no line break, find would return npos and substr would give the whole text, so
    // the comparison below would fail on the extra role and story.
    const std::string firstLine = text.substr(0, text.find('\n'));
    EXPECT_EQ(firstLine, "<b>Age: </b>42");
    EXPECT_NE(text.find("Fisher\n\n"), std::string::npos);
    EXPECT_NE(text.find("Came with the tide.\n"), std::string::npos);
}

// The shipped character: their texts in the screen, their portrait beside them, their
// offer in the list; anything that is not a character leaves the screen blank.
TEST_F(QuestScreensTest, TheCharacterScreenShowsThePortraitNameRoleAgeAndStory) {
    auto* tobin = assets->Load<Tolvarin::Core::Characters::CharacterData>("Characters/Tobin.json");
    ASSERT_NE(tobin, nullptr);
    QuestData& offer = Quest(611);
    Dig(offer, sand, 2);
    // The loaded character is itself the key of the offer, so showing that same object brings up
    // quest 611.
    catalogue.NpcQuests.push_back({tobin, {&QuestFixture::Group(QuestGroupType::Parallel, {&offer})}});
    Start("Nowhere");
    NpcScreen& npc = *screens.Character;
    npc.Show(tobin);
    ASSERT_TRUE(npc.IsOpen());
    EXPECT_EQ(npc.Shown(), tobin);
    EXPECT_EQ(npc._npcName->text(), "Tobin");
    EXPECT_EQ(npc._npcRole->text(), tobin->Role());
    // An empty role would match an empty label, so the check above means something only if the
    // role has text.
    EXPECT_FALSE(tobin->Role().empty());
    const std::string description = npc._description->text();
    // The closing line break is part of the search, so an age of 42 is not found inside 421.
    EXPECT_NE(description.find("<b>Age: </b>" + std::to_string(tobin->Age) + "\n"), std::string::npos) << description;
    EXPECT_NE(description.find(tobin->BackStory()), std::string::npos) << description;
    EXPECT_GT(tobin->Age, 0);
    ASSERT_NE(npc._portrait, nullptr);
    EXPECT_TRUE(npc._portrait->gameObject()->activeSelf());
    EXPECT_NE(npc._portrait->sprite(), nullptr) << tobin->Icon;
    ASSERT_NE(npc._questListUI->SelectedEntry(), nullptr);
    EXPECT_EQ(npc._questListUI->SelectedEntry()->Quest->Data().Id, 611);
    npc.Hide();

    // Shown on the same screen right after Tobin, so his name, portrait and quest have to be
    // cleared, not merely left unset.
    QuestObjectiveTypeData notACharacter;
    npc.Show(&notACharacter);
    EXPECT_EQ(npc._npcName->text(), "");
    EXPECT_FALSE(npc._portrait->gameObject()->activeSelf());
    EXPECT_EQ(npc._questListUI->SelectedEntry(), nullptr);
}

// One list serves every character: a group emptied by taking, or by showing someone
// with fewer quests, says it is empty instead of standing blank.
TEST_F(QuestScreensTest, AGroupLeftEmptySaysSo) {
    QuestObjectiveTypeData busy, idle;
    QuestData& first = Quest(7);
    Dig(first, sand, 2);
    QuestData& second = Quest(8);
    Dig(second, log, 2);
    catalogue.NpcQuests.push_back({&busy, {&QuestFixture::Group(QuestGroupType::Parallel, {&first, &second})}});
    // This character has a quest group with nothing in it, a different case from having no
    // catalogue entry at all.
    catalogue.NpcQuests.push_back({&idle, {&QuestFixture::Group(QuestGroupType::Parallel, {})}});
    Start("Nowhere");
    NpcScreen& npc = *screens.Character;
    QuestListUI& list = *npc._questListUI;
    auto saysEmpty = [&](QuestStatus status) { return Group(status, list)->_emptyLabel->activeSelf(); };
    npc.Show(&busy);
    EXPECT_TRUE(saysEmpty(QuestStatus::Active));
    EXPECT_FALSE(saysEmpty(QuestStatus::Unknown));
    list.HandleStatusBtnClick();  // takes the first
    // After the first take the selection is still on quest 7, now active, so quest 8 must be
    // selected before the button can take it.
    list.SelectEntry(EntryOf(list, 8));
    list.HandleStatusBtnClick();  // and the second: none left new
    EXPECT_TRUE(saysEmpty(QuestStatus::Unknown));
    EXPECT_FALSE(saysEmpty(QuestStatus::Active));
    npc.Hide();

    npc.Show(&idle);
    // The list still has entries from the busy character. Each of the three groups has to notice
    // that none of them belongs to the idle one.
    for (QuestStatus status : {QuestStatus::Unknown, QuestStatus::Active, QuestStatus::Completed})
        EXPECT_TRUE(saysEmpty(status)) << static_cast<int>(status);
}

// Talking to a character can finish their own quest while their screen opens: the
// list then offers the next of the sequence instead of the finished one.
TEST_F(QuestScreensTest, TheCharacterScreenFollowsAQuestFinishedWhileItIsOpen) {
    Tolvarin::Core::Characters::CharacterData mara;
    mara.Id = 1;
    QuestData& report = Quest(9);
    // Uses quests.back() to reach the quest just made for id 9, so this line must stay ahead of
    // the creation of quest 10. The objective's target is the same character who gives the quest.
    quests.back()->AddNpcTalkObjective(&talk)._npc = &mara;
    QuestData& next = Quest(10);
    Dig(next, sand, 2);
    catalogue.NpcQuests.push_back({&mara, {&QuestFixture::Group(QuestGroupType::Sequence, {&report, &next})}});
    Start("Nowhere");
    NpcScreen& npc = *screens.Character;
    npc.Show(&mara);
    QuestListUI& list = *npc._questListUI;
    list.HandleStatusBtnClick();  // takes 9
    Frames(1);
    ASSERT_NE(list.SelectedEntry(), nullptr);
    EXPECT_EQ(list.SelectedEntry()->Quest->Data().Id, 9);
    EXPECT_EQ(list.SelectedEntry()->Quest->Status(), QuestStatus::Active);

    const Tolvarin::Core::Characters::CharacterData* talked = &mara;
    // Raises the talk while the screen is already open. The quest finishes at once, but the list
    // gets a frame before its selection is checked.
    events->NpcTalkEvent->Notify(talked);
    EXPECT_EQ(system->FindQuest(9)->Status(), QuestStatus::Completed);
    Frames(1);
    ASSERT_NE(list.SelectedEntry(), nullptr);
    EXPECT_EQ(list.SelectedEntry()->Quest->Data().Id, 10);
    // The finished quest may still have an entry object, but it must no longer be an active one.
    EXPECT_EQ(EntryOf(list, 9), nullptr);
}

TEST_F(QuestScreensTest, ACompletedQuestsCardShowsItsRewardAndOpensTheJournalOnIt) {
    QuestData& quest = Quest(101);
    Dig(quest, sand, 1);
    quest.Reward.Coins = 10;
    catalogue.IslandQuests.push_back({&palm, &QuestFixture::Group(QuestGroupType::Sequence, {&quest})});
    Start();
    // Counts the cards as children of the tracker's parent, so a card that has been removed drops
    // out of the number.
    auto cards = [&] { return screens.Tracker->_parent->transform().childCount(); };
    EXPECT_EQ(cards(), 1);  // the new quest's card
    ASSERT_NE(screens.Tracker->_questObjectiveUi->Objective(), nullptr);
    EXPECT_TRUE(screens.Tracker->_questObjectiveUi->gameObject()->activeSelf());
    // The objective needs a single block, so this one dig completes the quest, ends its tracking
    // and adds a second card.
    player.Dig(sand->Id);
    Frames(1);
    EXPECT_EQ(cards(), 2);
    EXPECT_FALSE(screens.Tracker->_questObjectiveUi->gameObject()->activeSelf()) << "nothing is tracked any more";
    EXPECT_EQ(UISound::PlayedCount(UISoundKind::RewardEarned), 1);
    // Child 0 is the card from taking the quest, so the completion card is child 1.
    auto* card = screens.Tracker->_parent->transform().GetChild(1)->gameObject()->GetComponent<Quests::QuestStatusPopupUI>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->_rewardUi->gameObject()->activeSelf());
    EXPECT_EQ(card->_rewardUi->_coinRewardUi->_label->text(), "10");
    int opened = 0;
    auto token = events->OpenQuestViewEvent->Subscribe(this, [&](const int& id) { opened = id; });
    card->_openQuestBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(opened, 101);
    // Following the button also dismisses its card, leaving the first one.
    EXPECT_EQ(cards(), 1);
    // At 60 frames a second this is 18 seconds, one more than the 17 that the fades and the wait
    // add up to.
    Frames(60 * 18);  // the first card's fades: 1 s in, 15 s, 1 s out
    EXPECT_EQ(cards(), 0);
}

TEST_F(QuestScreensTest, MarkersFollowTheCollectionAndHideWhatIsOutOfView) {
    Start("Nowhere");
    auto* eye = Engine::GameObject::Create("Eye")->AddComponent<Engine::Camera>();
    QuestMarkingUI& marking = *screens.Markers;
    std::vector<Engine::GameObject*> targets;
    std::vector<Engine::Transform*> marks;
    for (int i = 0; i < 5; ++i) {
        targets.push_back(Engine::GameObject::Create("Target"));
        // Spreads the targets over x = -2 to 2, ten units ahead, so index 2 is straight in front
        // of the eye.
        targets.back()->transform().SetPosition({static_cast<float>(i - 2), 0.0f, 10.0f});
        marks.push_back(&targets.back()->transform());
    }
    // Markers that already exist get the test camera before the event; the loop after it covers
    // those made for the five marks.
    for (auto* m : marking.Markers()) m->_mainCamera = eye;
    events->MarkObjectiveEvent->Notify(Tolvarin::Core::Quests::MarkCollection(&interact, marks));
    Frames(1);
    ASSERT_EQ(marking.Markers().size(), 5u);
    for (auto* m : marking.Markers()) {
        m->_mainCamera = eye;
        EXPECT_TRUE(m->gameObject()->activeSelf());
    }
    // The camera was assigned after the last update, so another frame is needed before visibility
    // reflects it.
    Frames(1);
    EXPECT_TRUE(marking.Markers()[2]->IsVisible());
    targets[0]->transform().SetPosition({0.0f, 0.0f, -10.0f});  // behind the eye
    // Two marks now drive a set of five markers. The spare three are switched off but kept in the
    // list, which is why they can still be indexed below.
    events->MarkObjectiveEvent->Notify(Tolvarin::Core::Quests::MarkCollection(&interact, {marks[0], marks[1]}));
    Frames(1);
    // Being out of view is separate from being unused: this marker still has a mark, yet reports
    // itself as not visible.
    EXPECT_FALSE(marking.Markers()[0]->IsVisible());
    EXPECT_TRUE(marking.Markers()[1]->IsVisible());
    for (std::size_t i = 2; i < 5; ++i) EXPECT_FALSE(marking.Markers()[i]->gameObject()->activeSelf());
    // An empty collection hides the markers' parent during the event itself, so no frame is run
    // before the check.
    events->MarkObjectiveEvent->Notify(Tolvarin::Core::Quests::MarkCollection::Empty());
    EXPECT_FALSE(marking._markersParent->gameObject()->activeSelf());
}

TEST_F(QuestScreensTest, TheBedsScreenPutsThePlayerToSleepOnceForTheChosenPeriod) {
    Start("Nowhere");
    DayPeriodScreen& bed = *screens.DayPeriod;
    bed.Init(&player);
    Frames(1);
    EXPECT_FALSE(bed.IsOpen());
    // Opens and closes repeatedly before the real choice. If each opening added another click
    // handler without removing the last, one click would put the player to sleep several times.
    for (int i = 0; i < 3; ++i) {
        bed.Show();
        EXPECT_TRUE(bed.IsOpen());
        bed.Hide();
    }
    bed.Show();
    // Drops any sounds counted so far, so the single click below is counted alone.
    UISound::ResetCounts();
    bed._dayPeriodSetUi->_noonButton->onClick.Invoke();
    // One entry shows that the choice was handled once, and its value 1 is the period sent by the
    // noon button.
    EXPECT_EQ(player.slept, std::vector<int>({1}));
    EXPECT_EQ(UISound::PlayedCount(UISoundKind::ButtonClick), 1);
    EXPECT_FALSE(bed.IsOpen());
}

}  // namespace
