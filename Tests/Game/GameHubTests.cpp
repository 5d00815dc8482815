/*
 * Checks how the game hub picks its services, stays the same object across scene loads, starts the
 * game modes and looks items up by id. Boot loads scene 0, which creates the hub; tests that need
 * fake services or a small catalogue pass their own setup to CreateHubObject. The fakes are
 * components, so a test can compare addresses or read what they recorded to see which service the
 * hub used. Loads and effects advance as frames are stepped, so a test steps frames before it
 * checks them. The captured log shows how often the do-nothing ads were initialised.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Ads/IAdsManager.h"
#include "Scripts/Core/Ads/DefaultAdPresenter.h"
#include "Scripts/Core/Analytics/IAnalyticsService.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Utils/MainThreadExecutor.h"
#include "Scripts/Core/Worlds/CreativeWorldStateSystem.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Effects/ScreenEffectSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/NullScreenEffectSystem.h"
#include "Scripts/Game/Hub/GameHubData.h"
#include "Scripts/Game/Hub/IGameInputSystem.h"
#include "Scripts/Game/Hub/IScreenEffectSystem.h"
#include "Scripts/Game/Hub/NullGameInputSystem.h"
#include "Scripts/Game/Inputs/GameInputSystem.h"
#include "Support/RuntimeFixture.h"

using namespace Tolvarin;
using Tolvarin::Game::GameHub;
using Vastel::Common::Utils::Singleton;

namespace {

// Matches by text, so it has to stay the same as the line the do-nothing ads log in their Init.
// The tests count it to tell one Init from two or none.
constexpr const char* kAdsStub = "Ads Init. Using NullAdsManager stub!";

// Screen effects that take a few frames each and note when they start and end.
class FakeScreenEffects : public Engine::Component, public Game::IScreenEffectSystem {
public:
    // Holds begin and end lines in the order they happened, so one comparison checks both the
    // order of the effects and the scene each began in.
    std::vector<std::string> calls;
    // Must be above 0 for the flow test, which expects the old scene to be active still while the
    // opening effect runs.
    int frames = 2;

    Engine::Canvas* DragCanvas() const override { return nullptr; }
    Engine::Task ShowTravelEffect() override { return Effect("ShowTravel"); }
    void EndTravelEffect() override {}
    void PlayPlayerStatEffect(const Core::Players::Stats::PlayerStatEffectSetting&) override {}
    void ShowVignetteEffect(float) override {}
    Engine::Task BeginCreativeWorldLoadEffect() override { return Effect("BeginCreativeLoad"); }
    Engine::Task EndCreativeWorldLoadEffect() override { return Effect("EndCreativeLoad"); }
    Engine::Task FadeIn() override { return Effect("FadeIn"); }
    Engine::Task FadeOut() override { return Effect("FadeOut"); }

private:
    // The name is taken by value because this is a coroutine: it is read again after the
    // suspensions, when a reference to the caller's temporary string would dangle.
    Engine::Task Effect(std::string name) {
        // The scene index is read at the start of the effect, which lets a test prove that the
        // opening ran in the menu and the closing in the loaded world.
        calls.push_back(name + " begin in scene " + std::to_string(Engine::Runtime::Get().activeSceneIndex()));
        // Each pass gives up one frame, so with frames = 2 the end line is written on the second
        // resumption after the begin line.
        for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
        calls.push_back(name + " end");
    }
};

// Notes a short word for each start of a game and the bare name for other logged events. The
// remaining calls are accepted and leave no trace, so a list with one entry means one start was
// reported.
class FakeAnalytics : public Engine::Component, public Core::Analytics::IAnalyticsService {
public:
    std::vector<std::string> events;
    void Log(const std::string& name) override { events.push_back(name); }
    void LogNewGame() override { events.push_back("new"); }
    void LogContinueGame() override { events.push_back("continue"); }
    void LogPlayCreativeGame() override { events.push_back("creative"); }
    void LogIslandStart(const std::string&) override {}
    void LogIslandEnd(const std::string&) override {}
    void LogItemCrafted() override {}
    void LogAdRevenue(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, double) override {}
    void LogTutorial(const std::string&, int, const std::string&) override {}
};

// The test compares only the address of this component with the service the hub returns, so the
// values it answers with play no part.
class FakeAudio : public Engine::Component, public Core::Audio::IAudioSystem {
public:
    Core::Audio::AudioTracksData* Tracks() const override { return nullptr; }
    Core::Audio::AudioTrackPlayer* CreateAudioPlayer(Core::Audio::AudioTrackItem&, Core::Audio::AudioMixerGroupType) override {
        return nullptr;
    }
    float GetVolume(Core::Audio::AudioMixerGroupType) const override { return 0.25f; }
    void SaveMixerSettingsToPlayerPrefs(Core::Audio::AudioMixerGroupType, float) override {}
    void SetVolume(Core::Audio::AudioMixerGroupType, float) override {}
};

class FakeInput : public Engine::Component, public Core::IGameInputSystem {
public:
    Engine::Event<>& OnDeviceChangedEvent() override { return _changed; }
    // Differs on purpose from the do-nothing input, which reports Touch, so the input type alone
    // tells which of the two the hub holds.
    Core::GameInputType InputType() const override { return Core::GameInputType::Keyboard; }
    void ShowCursor(bool) override {}
    void DebugInputType(Core::GameInputType) override {}
    bool IsPlayGamePC() const override { return true; }

private:
    Engine::Event<> _changed;
};

// Counts Init calls and does not write the do-nothing service's log line. The five placements
// share one presenter here, so the check for one presenter per placement cannot be run against
// this fake.
class FakeAds : public Engine::Component, public Core::Ads::IAdsManager {
public:
    int inits = 0;
    Core::Ads::IAdPresenter& TravelAd() override { return _ad; }
    Core::Ads::IAdPresenter& SurvivalRewardedAd() override { return _ad; }
    Core::Ads::IAdPresenter& ItemPackRewardedAd() override { return _ad; }
    Core::Ads::IAdPresenter& FlyBoostRewardedAd() override { return _ad; }
    Core::Ads::IAdPresenter& DigBoostRewardedAd() override { return _ad; }
    void Init(const Core::Settings::GameBuildSettingsData*) override { ++inits; }

private:
    Core::Ads::DefaultAdPresenter _ad;
};

// The real scene table, booted at scene 0 as the game does.
class GameHubTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        App::RegisterScenes(*runtime);
    }
    // Creates the hub through scene 0's own build function. A test that wants another menu has to
    // register its scene 0 before calling this.
    void Boot() {
        runtime->LoadSceneNow(0);
        Frames(1);
    }
    // Dereferences the singleton without a check, so call it only after Boot or CreateHubObject
    // has made a hub.
    GameHub& Hub() { return *Singleton<GameHub>::One(); }
    // Reads the number from the state report instead of searching for objects, so a hub that is
    // about to be destroyed may already be left out. A report without the key gives -1.
    int HubCount() { return Engine::StateReport::Collect().value("hubs", -1); }
    // Steps until the scene has changed to index, or gives up.
    bool WaitForScene(int index, int maxFrames = 20) {
        for (int i = 0; i < maxFrames; ++i) {
            if (runtime->activeSceneIndex() == index) return true;
            Frames(1);
        }
        // The loop looks before it steps, so a change made by the last permitted frame is caught
        // here. If the scene is active already, no frame is spent.
        return runtime->activeSceneIndex() == index;
    }

    // A member, so it is in place before the test body runs and also catches the lines written
    // while the hub is created.
    Engine::LogCapture log;
};

TEST_F(GameHubTest, WithoutServiceComponentsTheHubHoldsDoNothingServices) {
    Boot();
    ASSERT_NE(Singleton<GameHub>::One(), nullptr);
    EXPECT_TRUE(Hub().IsInitialized());
    EXPECT_EQ(log.Count(kAdsStub), 1);

    // Scene 0 carries the input service; the do-nothing one stands in for it elsewhere.
    EXPECT_NE(dynamic_cast<Game::GameInputSystem*>(&Hub().Input()), nullptr);
    Game::NullGameInputSystem nullInput;
    EXPECT_EQ(nullInput.InputType(), Core::GameInputType::Touch);
    EXPECT_FALSE(nullInput.IsPlayGamePC());

    auto& ads = Hub().Ads();
    std::vector<Core::Ads::IAdPresenter*> placements{&ads.TravelAd(), &ads.SurvivalRewardedAd(), &ads.ItemPackRewardedAd(),
                                                     &ads.FlyBoostRewardedAd(), &ads.DigBoostRewardedAd()};
    // Outlives the loop because the callbacks capture it by reference. It is checked after the
    // last placement, so a callback run by one of them would be noticed.
    bool called = false;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        placements[i]->RequestAd();
        // The refusal comes as the return value alone. Code that waits for the callback to learn
        // that no ad was shown would wait in vain.
        EXPECT_FALSE(placements[i]->TryShow([&called](bool) { called = true; })) << "placement " << i;
        // Compares with the earlier placements only, which covers each pair once: five placements
        // make ten comparisons.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(placements[i], placements[j]) << "one presenter per placement";
    }
    EXPECT_FALSE(called);

    // The menu carries the audio component: the shipped tracks at full volume.
    EXPECT_EQ(Hub().Audio().GetVolume(Core::Audio::AudioMixerGroupType::Music), 1.0f);
    EXPECT_NE(Hub().Audio().Tracks(), nullptr);

    // Boot has written lines of its own, and the check below needs the log to hold just what
    // LogNewGame writes.
    log.Clear();
    Hub().Analytics().LogNewGame();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);

    // Scene 0 carries the screen effects; the stand-in elsewhere finishes every task at once.
    EXPECT_NE(dynamic_cast<Game::Effects::ScreenEffectSystem*>(&Hub().ScreenEffect()), nullptr);
    EXPECT_NE(Hub().ScreenEffect().DragCanvas(), nullptr);
    Game::NullScreenEffectSystem nullEffects;
    EXPECT_EQ(nullEffects.DragCanvas(), nullptr);
    EXPECT_FALSE(Hub().StartTask(nullEffects.FadeIn()));
    EXPECT_FALSE(Hub().StartTask(nullEffects.BeginCreativeWorldLoadEffect()));
    EXPECT_FALSE(Hub().StartTask(nullEffects.ShowTravelEffect()));

    // The settings and the survival world state are built; the others are not built yet.
    EXPECT_NE(Hub().Settings(), nullptr);
    EXPECT_NE(Hub().SurvivalWorldState(), nullptr);
}

TEST_F(GameHubTest, ServiceComponentsOnTheHubObjectAreUsedButNotThoseOfChildren) {
    FakeAudio* audio = nullptr;
    FakeAnalytics* analytics = nullptr;
    FakeInput* input = nullptr;
    FakeAds* ads = nullptr;
    FakeScreenEffects* effects = nullptr;
    FakeInput* childInput = nullptr;
    // The callback gets the hub's object while it is being set up, so components added here are
    // there when the hub looks for its services. Adding them after CreateHubObject returned would
    // be too late for this test, which expects the hub to hold them.
    GameHub::CreateHubObject(nullptr, [&](Engine::GameObject& object) {
        audio = object.AddComponent<FakeAudio>();
        analytics = object.AddComponent<FakeAnalytics>();
        ads = object.AddComponent<FakeAds>();
        effects = object.AddComponent<FakeScreenEffects>();
        // Parented to the hub's object to show that a service one level down is passed over.
        childInput = Engine::GameObject::Create("child", &object.transform())->AddComponent<FakeInput>();
    });
    EXPECT_EQ(&Hub().Audio(), audio);
    EXPECT_EQ(&Hub().Analytics(), analytics);
    EXPECT_EQ(&Hub().Ads(), ads);
    EXPECT_EQ(&Hub().ScreenEffect(), effects);
    EXPECT_NE(&Hub().Input(), childInput) << "only the hub's own object is searched";
    // Touch is the do-nothing input's answer, where the child's fake would have said Keyboard. The
    // hub therefore fell back instead of searching deeper.
    EXPECT_EQ(Hub().Input().InputType(), Core::GameInputType::Touch);
    EXPECT_EQ(ads->inits, 1) << "the ads service is initialised by the hub";
    // With a real component present the do-nothing ads are not initialised beside it, so exactly
    // one ads service is started.
    EXPECT_EQ(log.Count(kAdsStub), 0);
    (void)input;
}

TEST_F(GameHubTest, ASecondHubOnAReloadedMenuDestroysItselfAndTheFirstKeepsItsServices) {
    Boot();
    GameHub* first = Singleton<GameHub>::One();
    // The address is kept so the test can tell that the surviving hub did not swap its services
    // when the second one appeared.
    auto* firstAds = &first->Ads();
    runtime->LoadScene(0);
    // After one frame the reloaded menu has made its hub and that hub has already given way, but
    // its object may still exist. The full object search is therefore left until after the next
    // frame.
    Frames(1);
    EXPECT_EQ(Singleton<GameHub>::One(), first);
    EXPECT_EQ(HubCount(), 1) << "the second hub is on its way out";
    Frames(1);
    // Searches the objects themselves, so it proves that the second hub is really gone and not
    // just missing from the report.
    EXPECT_EQ(runtime->FindObjectsOfType<GameHub>(true).size(), 1u);
    EXPECT_EQ(&first->Ads(), firstAds);
    EXPECT_EQ(log.Count(kAdsStub), 1) << "Init ran once";
    EXPECT_NE(runtime->Find("MainMenu"), nullptr) << "the rest of the menu scene was built";
}

// One hub serves the whole loop, so the settings have to be looked up again after each scene
// change. A pointer or folder name kept from an earlier scene could belong to the other game mode,
// and saves would go to the wrong folder.
TEST_F(GameHubTest, WorldSettingsFollowTheActiveScene) {
    Boot();
    ASSERT_NE(Hub().Storage(), nullptr) << "storage is built in Init";
    struct Case {
        int scene;
        Core::Worlds::Data::GameMode mode;
        const char* folder;
    };
    using Core::Worlds::Data::GameMode;
    // Creative sits between survival scenes, so the switch is tested in both directions: scene 2
    // gives "CreativeMode/" and scene 3 goes back to "Saves/".
    for (Case c : {Case{0, GameMode::Survival, "Saves/"}, Case{1, GameMode::Survival, "Saves/"},
                   Case{2, GameMode::Creative, "CreativeMode/"}, Case{3, GameMode::Survival, "Saves/"}}) {
        runtime->LoadScene(c.scene);
        Frames(1);
        ASSERT_NE(Hub().WorldSettings(), nullptr);
        EXPECT_EQ(Hub().WorldSettings()->GameMode(), c.mode) << "scene " << c.scene;
        EXPECT_EQ(Hub().GetGameModeFolderName(), c.folder) << "scene " << c.scene;
    }
}

// New game, continue, tutorial and creative each load their scene after the
// opening effect, and end it after the load; one hub and one Init throughout.
TEST_F(GameHubTest, SceneFlowLoadsEachWorldAndReturnsToTheMenu) {
    FakeAnalytics* analytics = nullptr;
    FakeScreenEffects* effects = nullptr;
    Game::GameHubData* data = assets->Load<Game::GameHubData>(Game::GameHubData::AssetPath);
    ASSERT_NE(data, nullptr);
    // Replaces the real menu with one that builds just a hub with fakes. It runs again on each
    // return to the menu, and then analytics and effects point at the components of a second hub
    // that destroys itself.
    runtime->RegisterScene(0, "MainMenu", [&] {
        GameHub::CreateHubObject(data, [&](Engine::GameObject& object) {
            analytics = object.AddComponent<FakeAnalytics>();
            effects = object.AddComponent<FakeScreenEffects>();
        });
    });
    Boot();
    // Copies of the pointers from the first load, since the surviving hub keeps these components.
    // The checks below must use them and not the two variables that the scene function overwrites.
    FakeAnalytics* firstAnalytics = analytics;
    FakeScreenEffects* firstEffects = effects;

    struct Case {
        const char* name;
        std::function<void(GameHub&)> start;
        int scene;
        const char* event;
        const char* opening;
        const char* closing;
    };
    // The tutorial shares scene 3 with a new game but is reported as "continue", so the event and
    // not the scene tells them apart. Creative needs a save slot first and has its own pair of
    // effects instead of the fades.
    const Case cases[] = {
        {"new game", [](GameHub& h) { h.NewGame(); }, 3, "new", "FadeIn", "FadeOut"},
        {"continue", [](GameHub& h) { h.ContinueGame(); }, 1, "continue", "FadeIn", "FadeOut"},
        {"tutorial", [](GameHub& h) { h.PlayTutorial(); }, 3, "continue", "FadeIn", "FadeOut"},
        {"creative", [](GameHub& h) { h.PlayCreativeMode(*h.CreativeWorldState()->CreateNewSaveSlot("Test", 0)); }, 2, "creative", "BeginCreativeLoad", "EndCreativeLoad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes live as long as the first hub, so what they recorded for the previous case has
        // to be dropped.
        firstAnalytics->events.clear();
        firstEffects->calls.clear();
        c.start(Hub());
        // No frame has passed yet, so this also shows that the event is logged in the starting
        // call itself, before the effect and the load.
        EXPECT_EQ(firstAnalytics->events, std::vector<std::string>{c.event});
        // One frame is less than the two the opening effect takes, so the menu has to be active
        // still. Loading at once would cut the effect off.
        Frames(1);
        EXPECT_EQ(runtime->activeSceneIndex(), 0) << "the opening effect runs first";
        ASSERT_TRUE(WaitForScene(c.scene));
        // The closing effect starts once the new scene is there and needs its own frames to
        // finish; the extra one lets its end line be written before the comparison.
        Frames(firstEffects->frames + 1);
        std::string opening = c.opening, closing = c.closing;
        // For creative the list reads "BeginCreativeLoad begin in scene 0", "BeginCreativeLoad
        // end", "EndCreativeLoad begin in scene 2", "EndCreativeLoad end". A load that came too
        // early or an effect that ran twice would change it.
        EXPECT_EQ(firstEffects->calls,
                  (std::vector<std::string>{opening + " begin in scene 0", opening + " end",
                                            closing + " begin in scene " + std::to_string(c.scene), closing + " end"}));

        // Cleared before the way back, so a closing effect still tied to scene loads would be the
        // only entry and give itself away.
        firstEffects->calls.clear();
        Hub().GoToMainMenu();
        Frames(1);
        EXPECT_EQ(runtime->activeSceneIndex(), 0);
        // Waits as long as a whole effect would take, so one that starts late is noticed too.
        Frames(firstEffects->frames + 1);
        EXPECT_TRUE(firstEffects->calls.empty()) << "the menu loads without a fade, and the handler is gone";
        EXPECT_EQ(HubCount(), 1);
    }
    // Four returns to the menu each built another hub, yet the one in charge still carries the
    // component from the first load.
    EXPECT_EQ(Singleton<GameHub>::One()->gameObject()->GetComponent<FakeAnalytics>(), firstAnalytics);
    EXPECT_EQ(runtime->FindObjectsOfType<GameHub>(true).size(), 1u);
    EXPECT_EQ(log.Count(kAdsStub), 1) << "one Init for the whole run";
}

// Each pass queues its action after the load, so a queue that is emptied in the menu alone would
// leave the count short.
TEST_F(GameHubTest, QueuedActionsRunInEveryScene) {
    Boot();
    int runs = 0;
    // Ends with scene 0 to cover the return to the menu as well. Four scenes with one action each
    // make 4 runs; a repeated action would push the count higher.
    for (int scene : {1, 2, 3, 0}) {
        runtime->LoadScene(scene);
        Frames(1);
        Vastel::Common::Threading::MainThreadExecutor::ExecuteInUpdate([&runs] { ++runs; });
        Frames(1);
    }
    EXPECT_EQ(runs, 4);
}

// A small catalogue of its own: a block, a thing and the default block.
class GameHubLookupTest : public GameHubTest {
protected:
    // Writes the catalogue to disk and loads it through an asset database of its own, so the ids
    // in the tests do not depend on the shipped items. The files must exist before All.json is
    // loaded, because it refers to the others by path relative to root.
    void SetUp() override {
        GameHubTest::SetUp();
        auto root = dataDir / "Data";
        std::filesystem::create_directories(root / "Items");
        Write(root / "Items/Default.json", R"({"$type": "BlockData", "Id": 1, "Name": "Dirt"})");
        Write(root / "Items/Stone.json", R"({"$type": "BlockData", "Id": 12, "Name": "Stone"})");
        Write(root / "Items/Chest.json", R"({"$type": "ThingItemData", "Id": 40, "Name": "Chest"})");
        Write(root / "Items/All.json", R"({"$type": "AllItemsData", "DefaultBlockData": "Items/Default.json",
            "_allItems": ["Items/Default.json", "Items/Stone.json", "Items/Chest.json"]})");
        catalogueAssets = std::make_unique<Engine::AssetDatabase>(root);
        data.AllItems = catalogueAssets->Load<Core::Items::AllItemsData>("Items/All.json");
        ASSERT_NE(data.AllItems, nullptr);
        // The hub gets the address of data, which is why data is a member of the fixture and not a
        // local of SetUp.
        GameHub::CreateHubObject(&data);
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        // A failed ASSERT leaves only this helper: the failure is recorded, but SetUp goes on with
        // its next line.
        ASSERT_TRUE(Engine::Files::WriteAtomic(path, text));
    }
    std::unique_ptr<Engine::AssetDatabase> catalogueAssets;
    Game::GameHubData data;
};

// The find functions answer an unknown id with the default block instead of null, so a caller
// cannot use null to detect a miss. TryFindThingById is the one that reports it.
TEST_F(GameHubLookupTest, KnownIdsFindTheirItemAndUnknownOnesTheDefaultBlock) {
    auto* defaultBlock = data.AllItems->DefaultBlockData;
    ASSERT_NE(defaultBlock, nullptr);
    EXPECT_EQ(Hub().FindBlockById(12)->Name, "Stone");
    EXPECT_EQ(Hub().FindBlockById(40), defaultBlock) << "a thing is not a block";
    EXPECT_EQ(Hub().FindBlockById(999), defaultBlock);
    EXPECT_EQ(Hub().FindItemById(40)->Name, "Chest");
    EXPECT_EQ(Hub().FindItemById(7), defaultBlock);
    EXPECT_EQ(Hub().FindItemByInvId("12_Stone")->Id, 12);
    // Id 12 exists, but the name behind the underscore is not Stone. Both parts have to match,
    // otherwise the default block is returned.
    EXPECT_EQ(Hub().FindItemByInvId("12_Chest"), defaultBlock);

    Core::Items::ThingItemData* thing = nullptr;
    EXPECT_TRUE(Hub().TryFindThingById(40, thing));
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->Name, "Chest");
    EXPECT_EQ(log.Count("Failed to find thing"), 0);

    // Id 12 is known but belongs to a block. thing still points at the chest from the call above,
    // so the null check proves that a failed lookup clears the caller's pointer.
    EXPECT_FALSE(Hub().TryFindThingById(12, thing));
    EXPECT_EQ(thing, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to find thing with Id = 12"));
}

}  // namespace
