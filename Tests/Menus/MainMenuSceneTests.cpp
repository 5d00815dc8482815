// The main menu played headless by clicks, as a player would: the survival buttons by
// save state, a creative world made, played, dug into, left through the pause menu and
// played again with the dig kept; the slot browser's limit and delete; one quick save
// per pause; exit saving before it quits; and the settings sliders applied and stored.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITestDriver.h"
#include "Input/InputTestSupport.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Settings/GameSettingsSystem.h"
#include "Scripts/Core/Worlds/CreativeWorldStateSystem.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Modes/CreativeGameController.h"
#include "Scripts/Game/UI/Menus/PauseScreen.h"
#include "Scripts/Game/UI/Menus/SensivitySettingUI.h"
#include "Scripts/Game/UI/Menus/VolumeSettingsUI.h"
#include "Scripts/Game/UI/UISound.h"
#include "Scripts/Player/Dude.h"

namespace {

using Engine::UITestDriver;
using Tolvarin::Game::GameHub;
using Tolvarin::Game::UI::UISound;
using Tolvarin::Game::UI::UISoundKind;
using nlohmann::json;

// Tests act through UITestDriver and judge the result from StateReport snapshots or from the
// components themselves. Time moves only when a helper steps frames, so a check sees the state as
// of the last stepped frame.
class MainMenuScene : public TestSupport::InputFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because RegisterScenes needs the runtime. The storage
        // initializer and the sound counters are static, so without these resets one test's state
        // would leak into the next.
        InputFixture::SetUp();
        Corvane::Tools::CvnStorageInitializer::Reset();
        UISound::ResetCounts();
        Tolvarin::App::RegisterScenes(*runtime);
    }
    void TearDown() override {
        InputFixture::TearDown();
        // Reset after the base teardown, so that nothing the teardown does with the storage is
        // left over for the next test.
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // The menu after its fade-in.
    void BootMenu() {
        runtime->LoadSceneNow(0);
        // Long enough for the fade to finish; the first test checks that alpha has reached 1 by
        // then.
        Frames(45);
    }
    // Each call collects a new snapshot and returns it by value, so call it again after every
    // action instead of keeping the result.
    static json Menu() { return Engine::StateReport::Collect()["menu"]; }
    static json Slots() { return Engine::StateReport::Collect()["slots"]["slots"]; }
    // Steps one frame so that the effect of the click can be checked at once. A test that needs
    // two clicks within the same frame has to call the driver directly.
    bool Click(const std::string& name) {
        const bool clicked = UITestDriver::Click(name);
        Frames(1);
        return clicked;
    }
    // The scene is checked before each frame, so a scene that is already active costs none, and
    // the final comparison also accepts an arrival on the last frame. It returns as soon as the
    // scene is active, not when its contents have loaded, so callers step further frames before
    // using the world.
    bool WaitForScene(int index, int maxFrames = 900) {
        for (int i = 0; i < maxFrames && runtime->activeSceneIndex() != index; ++i) Frames(1);
        return runtime->activeSceneIndex() == index;
    }
    template <class T>
    T* Find(const std::string& name) {
        // Gives null both for an object that is not found and for one without the component. The
        // driver does not find a button on a hidden screen, which the quick save test relies on.
        Engine::GameObject* object = UITestDriver::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static Tolvarin::Core::Worlds::CreativeWorldStateSystem& Creative() { return *GameHub::One()->CreativeWorldState(); }

    // Looks down until a solid block a cell or two ahead is aimed at, digs it and
    // returns its cell.
    glm::ivec3 DigAhead() {
        auto* dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
        auto* world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
        EXPECT_TRUE(dude && world);
        // EXPECT does not stop the function, so the pointers are tested again before they are
        // used.
        if (!dude || !world) return {};
        // Floor before the cast, because a cast alone rounds toward zero: x = -0.5 would give cell
        // 0 instead of -1.
        const glm::ivec3 feet = glm::ivec3(glm::floor(dude->Position()));
        Tolvarin::Core::Worlds::IHittableItem* aimed = nullptr;
        for (int i = 0; i < 90; ++i) {
            auto hit = dude->Hit();
            // The larger of the two horizontal offsets, with height ignored. Feet at (4, 9, 4) and
            // a target at (5, 8, 6) give max(1, 2) = 2, which is accepted. A distance of 0 is the
            // dude's own column, and digging there would take the ground from under it.
            const int away = std::max(std::abs(hit.DigPosition.x - feet.x), std::abs(hit.DigPosition.z - feet.z));
            if (hit.Success && world->TryGetBlockInPosition(hit.DigPosition, aimed) && aimed && world->IsSolidCell(hit.DigPosition) &&
                away >= 1 && away <= 2)
                break;
            // Tilts the view a little and steps a frame, so that the next pass reads a hit
            // computed for the new direction.
            MouseMove(0.0f, -5.0f);
            Frames(1);
        }
        // Fixed before digging starts, because the aim moves on to whatever lies behind the block
        // once it breaks.
        const glm::ivec3 cell = dude->Hit().DigPosition;
        KeyDown("f");
        // The key stays down until the block is gone; the frame limit keeps a dig that never
        // finishes from hanging the test.
        for (int i = 0; i < 900 && world->TryGetBlockInPosition(cell, aimed); ++i) Frames(1);
        KeyUp("f");
        EXPECT_FALSE(world->TryGetBlockInPosition(cell, aimed)) << "the hand dug the block";
        Frames(2);
        return cell;
    }
    // A missing world counts as not dug, so a failed load cannot pass for a saved dig.
    bool IsDug(glm::ivec3 cell) {
        auto* world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
        Tolvarin::Core::Worlds::IHittableItem* aimed = nullptr;
        return world && !world->TryGetBlockInPosition(cell, aimed);
    }
};

TEST_F(MainMenuScene, AFirstSurvivalGameStartsAtOnce) {
    BootMenu();
    EXPECT_EQ(Menu()["screen"], "main");
    EXPECT_FALSE(Menu()["continueShown"]) << "no survival save yet";
    EXPECT_EQ(Menu()["alpha"], 1.0) << "the menu faded in";
    ASSERT_TRUE(Click("SurvivalButton"));
    EXPECT_EQ(Menu()["screen"], "leaving") << "no panel and no confirmation for a first game";
    EXPECT_FALSE(Menu()["interactable"]);
    ASSERT_TRUE(WaitForScene(3)) << "the tutorial starts a new player";
}

TEST_F(MainMenuScene, WithASurvivalSaveNewGameAsksFirst) {
    BootMenu();
    auto* survival = GameHub::One()->SurvivalWorldState();
    // Writes a save straight into storage under the selected island's name, which spares the test
    // from playing a survival game first.
    GameHub::One()->Storage()->World().SaveIsland(survival->SelectedIslandName(), {survival->SelectedIslandName(), 1, 20, 1, {}});
    ASSERT_TRUE(survival->SaveExists());
    // The menu on screen was opened before the save existed, so it is loaded again to start with
    // the save in place.
    runtime->LoadSceneNow(0);
    Frames(45);
    EXPECT_TRUE(Menu()["continueShown"]);

    ASSERT_TRUE(Click("SurvivalButton"));
    EXPECT_EQ(Menu()["screen"], "survival");
    ASSERT_TRUE(Click("NewGameButton"));
    EXPECT_EQ(Menu()["screen"], "confirm");
    // Closing from the confirmation leads straight to the main screen, not back one step.
    // Reopening must then start at the panel, or the next player would land on a confirmation they
    // never asked for.
    ASSERT_TRUE(Click("SurvivalClose"));
    EXPECT_EQ(Menu()["screen"], "main");
    ASSERT_TRUE(Click("SurvivalButton"));
    EXPECT_EQ(Menu()["screen"], "survival") << "closing the panel hid the confirmation again";
    ASSERT_TRUE(Click("NewGameButton"));
    ASSERT_TRUE(Click("ConfirmNewGameButton"));
    ASSERT_TRUE(WaitForScene(3));
    // The pointer was taken before two scene loads, so the hub has to keep the same state object
    // across them.
    EXPECT_FALSE(survival->SaveExists()) << "the new game cleared the survival save";
}

// Create a world, dig, leave through the pause menu, play it again: the dig is kept.
TEST_F(MainMenuScene, ACreativeWorldIsMadePlayedLeftAndPlayedAgain) {
    BootMenu();
    ASSERT_TRUE(Click("CreativeButton"));
    EXPECT_EQ(Menu()["screen"], "creative");
    ASSERT_TRUE(Click("AddWorldButton"));
    EXPECT_EQ(Menu()["screen"], "newWorld");
    auto* name = Find<Engine::InputField>("WorldNameInput");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "World (Meadow)") << "the suggestion names the first biome";
    // Fifteen characters, within the form's limit of 20, and full of tags, so the name is accepted
    // and can later show whether the menu treats it as markup.
    name->SetText("Hill <b>top</b>");
    // Two quick clicks make one world.
    UITestDriver::Click("CreateWorldButton");
    // Both clicks go to the driver directly, with no frame between them. The fixture's Click would
    // step a frame, and the second click would meet a menu that had already moved on.
    UITestDriver::Click("CreateWorldButton");
    Frames(1);
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0]["name"], "Hill <b>top</b>");
    ASSERT_TRUE(WaitForScene(2));
    // The scene is active before its world is ready, so these frames let the loading finish before
    // the controller is asked.
    Frames(90);
    auto* controller = runtime->FindObjectOfType<Tolvarin::Game::Modes::CreativeGameController>();
    ASSERT_TRUE(controller && controller->IsWorldLoaded());
    EXPECT_EQ(Engine::StateReport::Collect()["world"]["slot"], "saveslot0");
    const glm::ivec3 dug = DigAhead();

    Tap("escape");
    auto* pause = runtime->FindObjectOfType<Tolvarin::Game::UI::PauseScreen>();
    ASSERT_TRUE(pause && pause->IsShown());
    ASSERT_TRUE(Click("MainMenuButton"));
    ASSERT_TRUE(WaitForScene(0));
    Frames(45);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "the menu runs even though the world was left paused";

    ASSERT_TRUE(Click("CreativeButton"));
    ASSERT_TRUE(Click("SlotRow"));
    EXPECT_EQ(Menu()["screen"], "world");
    // The label holds the escaped form; the raw name would be read as tags and drawn in bold.
    EXPECT_EQ(Find<Engine::Text>("WorldName")->text(), Engine::EscapeRichText("Hill <b>top</b>")) << "the typed name is never markup";
    ASSERT_TRUE(Click("PlayWorldButton"));
    ASSERT_TRUE(WaitForScene(2));
    Frames(60);
    // The world object was created anew by this scene load, so an empty cell here can only come
    // from the saved slot.
    EXPECT_TRUE(IsDug(dug)) << "the dig was saved with the slot";
}

TEST_F(MainMenuScene, TheBrowserKeepsToTheLimitAndDeletesAfterAsking) {
    BootMenu();
    // Fills the slots through the state system, since going through the form would start each new
    // world.
    for (int i = 0; i < Creative().MaxSaveSlotsCount(); ++i) ASSERT_TRUE(Creative().CreateNewSaveSlot("World " + std::to_string(i), i % 5));
    runtime->LoadSceneNow(0);
    Frames(45);
    ASSERT_TRUE(Click("CreativeButton"));
    EXPECT_EQ(Find<Engine::Text>("SlotsCount")->text(), "10/10");
    EXPECT_FALSE(Find<Engine::Button>("AddWorldButton")->interactable());
    EXPECT_EQ(Menu()["slotsListed"], 10);

    ASSERT_TRUE(Click("SlotRow"));
    // Copied before the delete, so the test need not assume which slot the browser lists first.
    const std::string shown = Find<Engine::Text>("WorldName")->text();
    ASSERT_TRUE(Click("DeleteWorldButton"));
    ASSERT_TRUE(Click("NoDeleteButton"));
    EXPECT_EQ(Menu()["screen"], "world") << "no keeps the view with the slot";
    EXPECT_EQ(Slots().size(), 10u);
    ASSERT_TRUE(Click("DeleteWorldButton"));
    ASSERT_TRUE(Click("YesDeleteButton"));
    EXPECT_EQ(Menu()["screen"], "creative");
    ASSERT_EQ(Slots().size(), 9u);
    for (const auto& slot : Slots()) EXPECT_NE(slot["name"], shown);
    EXPECT_EQ(Find<Engine::Text>("SlotsCount")->text(), "9/10");
    EXPECT_TRUE(Find<Engine::Button>("AddWorldButton")->interactable());

    // Names the form refuses, each with its own message and the error sound.
    ASSERT_TRUE(Click("AddWorldButton"));
    auto* name = Find<Engine::InputField>("WorldNameInput");
    // Three blanks are long enough by count but still refused as too short, and "a\nb\nc" has a
    // valid length, so only its line breaks can refuse it. With nine of ten slots in use, the slot
    // limit is not the cause either.
    const struct {
        std::string typed;
        const char* message;
    } refused[] = {{"ab", "more than 3"}, {std::string(21, 'x'), "at most 20"}, {"   ", "more than 3"}, {"a\nb\nc", "line breaks"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        // The counter keeps growing within a test, so each case compares against its value just
        // before the click.
        const int errors = UISound::PlayedCount(UISoundKind::ClickError);
        name->SetText(c.typed);
        ASSERT_TRUE(Click("CreateWorldButton"));
        EXPECT_NE(Find<Engine::Text>("ErrorText")->text().find(c.message), std::string::npos) << Find<Engine::Text>("ErrorText")->text();
        EXPECT_EQ(UISound::PlayedCount(UISoundKind::ClickError), errors + 1);
        EXPECT_EQ(Slots().size(), 9u);
    }
}

TEST_F(MainMenuScene, OneQuickSavePerPauseAndExitSavesBeforeQuitting) {
    BootMenu();
    runtime->LoadSceneNow(2);
    Frames(240);  // past the minimum gap between saves
    auto* controller = runtime->FindObjectOfType<Tolvarin::Game::Modes::CreativeGameController>();
    ASSERT_TRUE(controller && controller->IsWorldLoaded());
    auto* quickSave = Find<Engine::Button>("QuickSaveButton");
    EXPECT_EQ(quickSave, nullptr) << "the pause menu is hidden in play";

    Tap("escape");
    // Looked up again now that the pause menu is showing. The pointer is then kept across a resume
    // and a second pause, so the screen has to be hidden in between, not destroyed.
    quickSave = Find<Engine::Button>("QuickSaveButton");
    ASSERT_NE(quickSave, nullptr);
    EXPECT_TRUE(quickSave->interactable());
    Click("QuickSaveButton");
    // The result is ignored on purpose, since by now the button is disabled and the click may be
    // refused. What matters is the count of one below.
    Click("QuickSaveButton");
    EXPECT_EQ(controller->SavesWritten(), 1);
    EXPECT_FALSE(quickSave->interactable()) << "one quick save per pause";
    ASSERT_TRUE(Click("ResumeButton"));
    EXPECT_EQ(Engine::StateReport::Collect()["gameState"]["state"], "Gameplay");
    Frames(200);
    Tap("escape");
    EXPECT_TRUE(quickSave->interactable()) << "the next pause allows one again";

    // Past the gap after the last save, then quit from the pause menu.
    Tap("escape");
    // The tap above resumed play, so the gap passes in the game and not in the pause menu.
    Frames(200);
    Tap("escape");
    const int before = controller->SavesWritten();
    ASSERT_TRUE(Click("ExitButton"));
    EXPECT_FALSE(runtime->quitRequested()) << "not before the save is written";
    auto* storage = GameHub::One()->Storage();
    int frames = 0;
    // Counts the frames until the quit request, for the fade check below. The limit ends the wait
    // if the save never finishes, and the assertion after the loop then reports it.
    while (!runtime->quitRequested() && frames < 900) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(runtime->quitRequested());
    EXPECT_FALSE(storage->WorldWritesPending()) << "the save was on disk when the game quit";
    EXPECT_GE(frames, 50) << "the panel faded first";
    EXPECT_GT(controller->SavesWritten(), before);
    EXPECT_TRUE(Creative().SaveExists("saveslot0"));
}

TEST_F(MainMenuScene, SettingsApplyEveryChangeAndStoreTheLastOne) {
    BootMenu();
    ASSERT_TRUE(Click("SettingsButton"));
    EXPECT_EQ(Menu()["screen"], "settings");
    auto* music = Find<Engine::Slider>("MusicSlider");
    auto* sensitivity = Find<Engine::Slider>("SensitivitySlider");
    ASSERT_TRUE(music && sensitivity);
    auto& audio = GameHub::One()->Audio();
    // The fallback of -1 is a value the test never sets, so a key that was not stored cannot be
    // mistaken for a real setting.
    auto stored = [](const char* key) { return Engine::PlayerPrefs::GetFloat(key, -1.0f); };
    const char* musicKey = "MusicVolume";

    music->SetValue(0.5f);
    EXPECT_FLOAT_EQ(stored(musicKey), 0.5f);
    music->SetValue(0.55f);
    EXPECT_FLOAT_EQ(audio.GetVolume(Tolvarin::Core::Audio::AudioMixerGroupType::Music), 0.55f) << "heard at once";
    EXPECT_FLOAT_EQ(stored(musicKey), 0.5f) << "a small move is not stored yet";
    // The distance is measured from the last stored value, not from the last slider position: 0.61
    // is only 0.06 from 0.55 but 0.11 from the stored 0.5, so it is written. The next move, to
    // 0.64, is 0.03 from 0.61 and is not.
    music->SetValue(0.61f);
    EXPECT_FLOAT_EQ(stored(musicKey), 0.61f);
    music->SetValue(0.64f);
    EXPECT_FLOAT_EQ(stored(musicKey), 0.61f);

    const float before = GameHub::One()->Settings()->Sensivity;
    sensitivity->SetValue(sensitivity->value() + 0.05f);
    EXPECT_NE(GameHub::One()->Settings()->Sensivity, before) << "the view turns at the new speed at once";
    // Read back from the slider instead of computed, so the comparison holds even if the slider
    // adjusted the value.
    const float last = sensitivity->value();

    ASSERT_TRUE(Click("SettingsClose"));
    EXPECT_EQ(Menu()["screen"], "main");
    EXPECT_FLOAT_EQ(stored(musicKey), 0.64f) << "the last value is stored when the settings close";
    EXPECT_FLOAT_EQ(stored("SensivityPercentage"), last);
    // Drops the values held in memory and reads the file again; without this the checks below
    // could pass on settings that never reached the disk.
    Engine::PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(stored(musicKey), 0.64f) << "and written to the preference file";
    EXPECT_FLOAT_EQ(stored("SensivityPercentage"), last);

    Tap("escape");
    EXPECT_EQ(Menu()["screen"], "settings") << "the back key opens the settings";
}

}  // namespace
