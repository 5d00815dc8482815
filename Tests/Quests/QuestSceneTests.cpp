// The survival scene booted through the menu: the island's first quest is taken and
// tracked, digging its blocks completes it and pays its reward, talking to the cove's
// characters offers, completes and pays theirs, and the snapshot and the quest save
// say so across a restart.
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/StateReport.h"
#include "Input/InputTestSupport.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Characters/CharacterData.h"
#include "Scripts/Core/Characters/CharacterEntity.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Things/EnvironmentController.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Quests/GameQuestSystem.h"
#include "Scripts/Game/UI/DayPeriodScreen.h"
#include "Scripts/Game/UI/NpcScreen.h"
#include "Scripts/Game/UI/Quests/QuestMarkingUI.h"
#include "Scripts/Game/UI/Quests/QuestListScreen.h"
#include "Scripts/Game/UI/Quests/QuestListUI.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Quests/QuestData.h"
#include "Scripts/Core/Quests/QuestModel.h"
#include "Scripts/Player/Dude.h"

namespace {

using Tolvarin::Game::Quests::GameQuestSystem;

// DigSand uses this id twice, to pick out the cells to dig and as the item passed to
// DestroyBlockAt, so changing it changes both together.
constexpr int SandId = 5;

// Runs the registered scenes rather than hand-built objects. Tests act through the player, the
// keys or a screen's handlers, run some frames, then read the outcome mostly from the state
// report's JSON. Restart replaces the runtime, so pointers found before it must be looked up again
// afterwards.
class QuestScene : public TestSupport::InputFixture {
protected:
    // The storage initializer is reset here and again in TearDown, so its state does not carry
    // from one test into the next.
    void SetUp() override {
        InputFixture::SetUp();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    void TearDown() override {
        InputFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // Scene 0 gets one frame before scene 1 is loaded; the argument is how many frames scene 1
    // then runs before the test looks at it.
    void Boot(int frames) {
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(1);
        Frames(frames);
    }
    // Simulates quitting and starting again inside one process. The old runtime is shut down and
    // destroyed first, so whatever the new one knows about quests has to come from what was
    // stored.
    void Restart() {
        runtime->Shutdown();
        runtime.reset();
        // Save must come before Reload: the reload reads the stored preferences back, so values
        // not yet written would be lost.
        Engine::PlayerPrefs::Save();
        Engine::PlayerPrefs::Reload();
        Corvane::Tools::CvnStorageInitializer::Reset();
        runtime = std::make_unique<Engine::Runtime>(1.0 / 60.0);
        // The earlier input subscription belonged to the destroyed runtime. Attaching again before
        // Boot means key presses reach the new scene.
        inputSub = Engine::InputSystem::Get().AttachTo(*runtime);
        Boot(30);
    }
    // Collects a new report on each call. A result kept in a variable is a snapshot, so the tests
    // call this again after acting.
    static nlohmann::json Quests() { return Engine::StateReport::Collect()["quests"]; }
    // Gives JSON null when the id is not listed. Indexing that null result yields another null, so
    // a missing quest shows up as a failed comparison instead of an exception.
    static nlohmann::json QuestById(const nlohmann::json& quests, int id) {
        for (const auto& q : quests["quests"])
            if (q["id"] == id) return q;
        return nullptr;
    }
    // Digs count sand blocks of the island as the player's hand does when a block breaks.
    int DigSand(int count) {
        auto* dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
        auto* world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
        if (!dude || !world) return 0;
        // Floor comes before the integer conversion because a plain conversion rounds toward zero:
        // at x = -0.5 the player stands in cell -1, not 0.
        const glm::ivec3 feet = glm::ivec3(glm::floor(dude->Position()));
        int dug = 0;
        // Searches square rings outward, so the nearest sand goes first. Starting at radius 1
        // leaves the player's own column undug, and running out at radius 39 returns fewer than
        // asked, which is why callers assert the returned count.
        for (int r = 1; r < 40 && dug < count; ++r)
            for (int x = -r; x <= r && dug < count; ++x)
                for (int z = -r; z <= r && dug < count; ++z)
                    for (int y = -6; y <= 3 && dug < count; ++y) {
                        // Keeps just the edge of the square, since the inside was searched at
                        // smaller radii. At r = 2 the square has 25 columns and 16 of them pass.
                        if (std::max(std::abs(x), std::abs(z)) != r) continue;
                        const glm::ivec3 cell = feet + glm::ivec3(x, y, z);
                        Tolvarin::Core::Worlds::IHittableItem* item = nullptr;
                        if (!world->TryGetBlockInPosition(cell, item) || !item || item->ItemId() != SandId) continue;
                        dude->DestroyBlockAt(cell, SandId);
                        ++dug;
                    }
        return dug;
    }
    // The quantity of an item ("253_Fruit") in the quick bar and main inventory.
    static int Held(const std::string& item) {
        int n = 0;
        const nlohmann::json state = Engine::StateReport::Collect();
        // Adds up matching slots because an item may be split over several stacks. Slots that are
        // not objects are skipped first, as value() throws on them.
        for (const char* inventory : {"quickBar", "main"})
            for (const auto& slot : state["inventories"][inventory])
                if (slot.is_object() && slot.value("item", std::string()) == item) n += slot["quantity"].get<int>();
        return n;
    }
    glm::ivec3 Standing(Tolvarin::Core::Worlds::World& world, int x, int z) {
        // Scans the column downward and returns the cell above the first block met: with the top
        // block at y = 20 the result is y = 21. A roof or canopy is therefore found before the
        // ground beneath it. An empty column gives y = 0.
        for (int y = world.WorldSettings().WorldSize.y - 1; y > 0; --y) {
            Tolvarin::Core::Worlds::IHittableItem* item = nullptr;
            if (world.TryGetBlockInPosition({x, y - 1, z}, item)) return {x, y, z};
        }
        return {x, 0, z};
    }
    // Walks up to the character from a free side until aimed at them, stands still and
    // presses E; false when no side reaches them.
    bool TalkTo(Tolvarin::Core::Characters::CharacterEntity& npc) {
        auto* dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
        auto* world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
        if (!dude || !world) return false;
        // The cast gives null both for no hit and for a hit on something else, so either counts as
        // not aimed. Comparing addresses also rules out a different character.
        auto aimed = [&] { return dynamic_cast<Tolvarin::Core::Characters::CharacterEntity*>(dude->Hit().HitItem) == &npc; };
        const glm::ivec3 at = npc.GridPosition();
        for (const glm::ivec2 side : {glm::ivec2(-3, 0), glm::ivec2(3, 0), glm::ivec2(0, -3), glm::ivec2(0, 3)}) {
            // The half-block offsets centre the player in the cell, and the 0.1 lifts the feet
            // slightly clear of the block below.
            dude->RespawnAtPoint(glm::vec3(Standing(*world, at.x + side.x, at.z + side.y)) + glm::vec3(0.5f, 0.1f, 0.5f));
            Frames(150);  // the respawn's fade holds the input off
            // Turns the player from the chosen side toward the character. For side (-3, 0) this is
            // atan2(3, 0), a yaw of 90 degrees facing +x; for (0, 3) it is 180 degrees.
            dude->transform().SetEulerAngles({0.0f, glm::degrees(std::atan2(float(-side.x), float(-side.y))), 0.0f});
            // Makes up to three short walks, each ending as soon as the aim lands or after 90
            // frames. The aim is tested again after 15 frames without the key, because it can
            // change while the player comes to rest.
            for (int attempt = 0; attempt < 3 && !aimed(); ++attempt) {
                KeyDown("w");
                for (int i = 0; i < 90 && !aimed(); ++i) Frames(1);
                KeyUp("w");
                Frames(15);
            }
            if (!aimed()) continue;
            Tap("e");
            Frames(2);
            return true;
        }
        return false;
    }
};

TEST_F(QuestScene, TheFirstIslandQuestIsTrackedAndDiggingItsSandCompletesAndPaysIt) {
    Boot(30);
    nlohmann::json quests = Quests();
    ASSERT_TRUE(quests.is_object()) << Engine::StateReport::Collect().dump();
    EXPECT_TRUE(quests["initialized"].get<bool>());
    EXPECT_EQ(quests["tracked"], 101);
    nlohmann::json first = QuestById(quests, 101);
    ASSERT_TRUE(first.is_object()) << quests.dump();
    // In the report a taken quest has status 1 and a finished one status 2, as the checks further
    // down show.
    EXPECT_EQ(first["status"], 1);
    EXPECT_EQ(first["objectives"][0]["progress"], "0/5");

    // The balance before digging is the baseline, so the reward is checked as a difference and
    // does not depend on the starting coins.
    const int coins = Engine::StateReport::Collect()["account"]["coins"].get<int>();
    ASSERT_EQ(DigSand(2), 2);
    EXPECT_EQ(QuestById(Quests(), 101)["objectives"][0]["progress"], "2/5");
    // The search begins again from the player's feet, but the two cells already dug no longer hold
    // sand, so three other blocks are found and the count goes from 2 to 5.
    ASSERT_EQ(DigSand(3), 3);
    Frames(2);
    quests = Quests();
    EXPECT_EQ(QuestById(quests, 101)["status"], 2);
    EXPECT_EQ(quests["tracked"], -1);
    EXPECT_EQ(Engine::StateReport::Collect()["account"]["coins"].get<int>(), coins + 10) << "paid into the account";
    // Together with the account's rise of 10, a zero here shows that the coins are not still being
    // held by the quest side as well.
    EXPECT_EQ(quests["heldCoins"], 0);
    EXPECT_EQ(Held("253_Fruit"), 2) << Engine::StateReport::Collect()["inventories"].dump();

    // Before the restart nothing was tracked once 101 was done. Afterwards 101 must still be
    // finished, and 102 is both taken and tracked.
    Restart();
    quests = Quests();
    EXPECT_EQ(QuestById(quests, 101)["status"], 2);
    EXPECT_EQ(QuestById(quests, 102)["status"], 1) << "the next island quest is taken";
    EXPECT_EQ(quests["tracked"], 102);
}

// L opens the journal with the done quest under Completed; the bed's screen sleeps to night.
TEST_F(QuestScene, TheJournalAndTheBedsScreenOpenFromPlay) {
    Boot(30);
    ASSERT_EQ(DigSand(5), 5);
    Tap("l");
    Frames(2);
    auto* journal = runtime->FindObjectOfType<Tolvarin::Game::UI::QuestListScreen>();
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(journal->IsOpen());
    Tolvarin::Game::UI::QuestListUI& list = *journal->_questListUi;
    ASSERT_NE(list.SelectedEntry(), nullptr);
    EXPECT_EQ(list.SelectedEntry()->Quest->Data().Id, 101);
    // Relies on Completed being the last group in the list; reordering the groups would break this
    // check.
    EXPECT_EQ(list.SelectedEntry()->transform().parent(), &list._questGroups.back()->ItemsParent->transform())
        << "under Completed";
    Tap("escape");
    Frames(2);
    EXPECT_FALSE(journal->IsOpen());

    auto* events = Tolvarin::Game::GameHub::FindEvents();
    // Raises the event directly, so the test needs no bed in the world.
    events->OpenDayPeriodScreenEvent->Notify();
    Frames(1);
    auto* bed = runtime->FindObjectOfType<Tolvarin::Game::UI::DayPeriodScreen>();
    ASSERT_TRUE(bed && bed->IsOpen());
    bed->_dayPeriodSetUi->_nightButton->onClick.Invoke();
    // Sleeping takes time to play out, so the sky's period is read after 240 frames rather than
    // right after the click.
    Frames(240);
    EXPECT_EQ(Engine::StateReport::Collect()["sky"]["period"], "Night");
    EXPECT_FALSE(bed->IsOpen());
}

// E at Mara opens her screen on the first quest of her sequence; taken and tracked, it
// marks Tobin, and E at Tobin completes it, pays it and shows his screen.
TEST_F(QuestScene, TalkingToMaraOffersHerQuestAndTalkingToTobinCompletesAndPaysIt) {
    using Tolvarin::Core::Characters::CharacterEntity;
    Boot(30);
    auto* world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
    auto* system = runtime->FindObjectOfType<GameQuestSystem>();
    ASSERT_TRUE(world && world->Environment() && system);
    CharacterEntity *mara = nullptr, *tobin = nullptr;
    ASSERT_TRUE(world->Environment()->Npcs().TryFind(1, mara) && world->Environment()->Npcs().TryFind(2, tobin));
    // Captures system by reference. After the restart the variable is reassigned, and the same
    // lambda then asks the new quest system.
    auto offered = [&](const CharacterEntity* npc) {
        std::vector<int> ids;
        for (auto* q : system->FindNpcQuests(npc->Data())) ids.push_back(q->Data().Id);
        return ids;
    };
    EXPECT_EQ(offered(mara), std::vector<int>({601})) << "a sequence offers one at a time";
    EXPECT_EQ(offered(tobin), std::vector<int>({611, 612, 613})) << "a parallel group offers all";

    ASSERT_TRUE(TalkTo(*mara)) << Engine::StateReport::Collect()["player"].dump();
    auto* screen = runtime->FindObjectOfType<Tolvarin::Game::UI::NpcScreen>();
    ASSERT_TRUE(screen && screen->IsOpen());
    EXPECT_EQ(screen->Shown(), mara->Data());
    EXPECT_EQ(screen->_npcName->text(), "Mara");
    const nlohmann::json shown = Engine::StateReport::Collect()["characterScreen"];
    // Compares the whole object, so an additional key or a second quest in the report would fail
    // the test too.
    EXPECT_EQ(shown, nlohmann::json({{"open", true}, {"character", "Mara"}, {"quests", {601}}})) << shown.dump();
    Tolvarin::Game::UI::QuestListUI& list = *screen->_questListUI;
    ASSERT_NE(list.SelectedEntry(), nullptr);
    EXPECT_EQ(list.SelectedEntry()->Quest->Data().Id, 601);
    list.HandleStatusBtnClick();  // Take
    // Quest 101 is tracked from the boot, so the tracking has to be moved to 601 explicitly.
    list.HandleTrackBtnClick();
    EXPECT_EQ(QuestById(Quests(), 601)["status"], 1);
    EXPECT_EQ(Quests()["tracked"], 601);
    auto* marking = runtime->FindObjectOfType<Tolvarin::Game::UI::QuestMarkingUI>();
    ASSERT_NE(marking, nullptr);
    bool marksTobin = false;
    // Other markers may exist; one standing on Tobin is enough. The comparison is between game
    // objects, as the marker's target is one.
    for (auto* marker : marking->Markers()) marksTobin |= marker->Target() == tobin->Mark()->gameObject();
    EXPECT_TRUE(marksTobin) << "the talk's marker stands on Tobin";
    Tap("escape");
    Frames(2);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(Engine::StateReport::Collect()["characterScreen"]["open"].get<bool>());

    // Both baselines are read after taking the quest and before the talk, so the differences below
    // belong to its completion alone.
    const int coins = Engine::StateReport::Collect()["account"]["coins"].get<int>();
    const int fruit = Held("253_Fruit");
    ASSERT_TRUE(TalkTo(*tobin));
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(screen->_npcName->text(), "Tobin");
    Frames(2);
    EXPECT_EQ(QuestById(Quests(), 601)["status"], 2);
    EXPECT_EQ(Engine::StateReport::Collect()["account"]["coins"].get<int>(), coins + 10);
    EXPECT_EQ(Held("253_Fruit"), fruit + 3);
    Tap("escape");
    Frames(2);

    Restart();
    EXPECT_EQ(QuestById(Quests(), 601)["status"], 2);
    // The old world, system and character went away with the previous runtime, so each is found
    // again before it is used.
    world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
    system = runtime->FindObjectOfType<GameQuestSystem>();
    ASSERT_TRUE(world && system && world->Environment()->Npcs().TryFind(1, mara));
    EXPECT_EQ(offered(mara), std::vector<int>({602})) << "the next of the sequence";
}

}  // namespace
