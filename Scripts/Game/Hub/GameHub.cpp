/*
 * Builds the game's services in one fixed sequence, then uses them to move between the menu and
 * the worlds and to look items up by id. CreateHubObject copies the authored asset pointers in
 * before the object wakes, because Init decides from them which services exist. Scene changes
 * share one path: log the event, prepare the world state, await a covering effect, subscribe to
 * the next scene load, load, then uncover in the handler. The accessors that return references
 * dereference raw pointers set in Init, so the scene flow must not run before it.
 */
#include "Scripts/Game/Hub/GameHub.h"

#include <utility>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Accounts/AccountSystem.h"
#include "Scripts/Core/Ads/NullAdsManager.h"
#include "Scripts/Core/Analytics/NullAnalyticsService.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Audio/NullAudioSystem.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/PersistenceSettingsData.h"
#include "Scripts/Core/Settings/GameBuildSettingsData.h"
#include "Scripts/Core/Settings/GameSettingsSystem.h"
#include "Scripts/Core/Utils/MainThreadExecutor.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/CreativeWorldStateSystem.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Core/Utils/SceneHelper.h"
#include "Scripts/Game/Hub/GameHubData.h"
#include "Scripts/Game/Hub/NullGameInputSystem.h"
#include "Scripts/Game/Hub/NullScreenEffectSystem.h"

namespace Tolvarin::Game {

using Core::Utils::SceneHelper;

GameHub::GameHub() = default;
GameHub::~GameHub() = default;

Engine::GameObject* GameHub::CreateHubObject(const GameHubData* data,
                                             const std::function<void(Engine::GameObject&)>& addServices) {
    // Built inactive so every component is in place before the hub wakes and looks for them.
    auto* object = Engine::GameObject::Create("GameHub", nullptr, false);
    auto* hub = object->AddComponent<GameHub>();
    // Must come before SetActive, since Init reads these fields. With null data they all stay
    // null, and Init then builds no settings, storage or account.
    if (data) hub->SetEditorFields(*data);
    if (addServices) addServices(*object);
    object->SetActive(true);
    return object;
}

// Copies pointers only, so the hub and the data asset name the same objects and the hub owns none
// of them. A field added to GameHubData stays null in the hub until it is copied here too.
void GameHub::SetEditorFields(const GameHubData& data) {
    _persistenceSettingsData = data._persistenceSettingsData;
    _gameSettings = data._gameSettings;
    _buildSettings = data._buildSettings;
    _creaativeWorldSettings = data._creaativeWorldSettings;
    _survivalWorldSettings = data._survivalWorldSettings;
    _allIslandsData = data._allIslandsData;
    _dailyRewardsSettingsData = data._dailyRewardsSettingsData;
    AllItems = data.AllItems;
    BlockSettings = data.BlockSettings;
    Events = data.Events;
    AllPacksData = data.AllPacksData;
    CraftingData = data.CraftingData;
    AllBoostsData = data.AllBoostsData;
}

// Tries the current hub first, then loads the shipped list through the asset database. Returns
// null when there is no database or the load fails, so callers must check.
Core::GameEvents::AllGameEventsData* GameHub::FindEvents() {
    using Core::GameEvents::AllGameEventsData;
    if (auto* hub = One(); hub && hub->Events) return hub->Events;
    auto* assets = Engine::AssetDatabase::Current();
    if (!assets) return nullptr;
    static bool warned = false;
    // exchange returns the old value, so the first call that gets here warns and later ones stay
    // quiet. The load error further down has no such guard and is logged on each failure.
    if (!std::exchange(warned, true))
        Engine::Log::Warning(std::string("Game hub: no event channels in the hub; reading ") + AllGameEventsData::AssetPath);
    std::string error;
    auto* events = assets->TryLoad<AllGameEventsData>(AllGameEventsData::AssetPath, error);
    if (!events) Engine::Log::Error("Game hub: no event channels: " + error);
    return events;
}

// Being defined in this source file is enough because the template is private and Init here is its
// user; a use from another source file would not link without an instantiation.
template <class Service>
Service* GameHub::FindOwnService() const {
    // Only the hub's own object: not its children or parents.
    return gameObject()->GetComponent<Service>();
}

void GameHub::Init() {
    // Steps 1-6 build the services that need nothing of the optional ones below;
    // each is added here, in this order, when its type exists:
    // 2. Storage
    // 3. Notebook = GameNotebookSystem(_notebookData)
    // 5. CreativeWorldState = CreativeWorldStateSystem(_creaativeWorldSettings)
    // 6. SurvivalWorldState = SurvivalWorldStateSystem(_survivalWorldSettings, _allIslandsData)
    if (_gameSettings) _settings = std::make_unique<Core::Settings::GameSettingsSystem>(*_gameSettings);
    // Without persistence settings there is no storage, hence no account, and both world states
    // below are handed null for their saved data.
    if (_persistenceSettingsData) {
        _storage = std::make_unique<Core::Persistence::GamePersistenceSystem>(*_persistenceSettingsData);
        // Chunk writes that failed on the world-I/O thread come back through the frame.
        _storage->SetMainThreadPost([](std::function<void()> action) {
            Vastel::Common::Threading::MainThreadExecutor::ExecuteInUpdate(std::move(action));
        });
    }

    // 4. The account, loaded or created at once.
    if (_storage) {
        if (!_dailyRewardsSettingsData) {
            Engine::Log::Warning("Game hub: no daily-reward settings; the account offers no daily rewards");
            _defaultDailyRewards = std::make_unique<Core::Accounts::DailyRewardsSettingsData>();
        }
        _account = std::make_unique<Core::Accounts::AccountSystem>(
            _storage->Account(), _dailyRewardsSettingsData ? *_dailyRewardsSettingsData : *_defaultDailyRewards);
        // The callback dereferences _account unchecked, so it may only run while the account
        // exists. _accountReport is declared after _account, which makes it go first on
        // destruction.
        _accountReport = Engine::StateReport::Add("account", [this] {
            const auto& a = *_account;
            return nlohmann::json{{"coins", a.Coins()},
                                  {"keys", a.Keys()},
                                  {"streak", a.DailyLoginStreak()},
                                  {"lastClaim", a.Record().LastClaimTimestamp},
                                  {"tutorialAsked", a.TutorialAsked()},
                                  {"tutorialCompleted", a.TutorialCompleted()}};
        });
    }

    // 5. The creative world state loads the slot list (or starts one: the first creative game).
    _creativeWorldState = std::make_unique<Core::Worlds::CreativeWorldStateSystem>(
        _creaativeWorldSettings, _storage ? &_storage->AllCreativeSlots() : nullptr, _storage ? &_storage->CreativeWorld() : nullptr,
        [this] { return _analytics; });

    // 6. The survival world state; analytics is asked for when an island starts.
    _survivalWorldState = std::make_unique<Core::Worlds::SurvivalWorldStateSystem>(
        _survivalWorldSettings, _allIslandsData, _storage.get(), [this] { return _analytics; });

    // 7-11: the optional components beside the hub, else do-nothing services.
    _audio = FindOwnService<Core::Audio::IAudioSystem>();
    if (!_audio) {
        _nullAudio = std::make_unique<Core::Audio::NullAudioSystem>();
        _audio = _nullAudio.get();
    }
    // _analytics is still null when the world states are built above. That is why they receive a
    // lambda that reads the member when called, and not the pointer itself.
    _analytics = FindOwnService<Core::Analytics::IAnalyticsService>();
    if (!_analytics) {
        _nullAnalytics = std::make_unique<Core::Analytics::NullAnalyticsService>();
        _analytics = _nullAnalytics.get();
    }
    _input = FindOwnService<Core::IGameInputSystem>();
    if (!_input) {
        _nullInput = std::make_unique<NullGameInputSystem>();
        _input = _nullInput.get();
    }
    _ads = FindOwnService<Core::Ads::IAdsManager>();
    if (!_ads) {
        _nullAds = std::make_unique<Core::Ads::NullAdsManager>();
        _ads = _nullAds.get();
    }
    _ads->Init(_buildSettings);
    // The scene loads, travel, respawn and sleep all run screen effects, so a
    // missing component gets a stand-in whose effects finish at once.
    _screenEffect = FindOwnService<IScreenEffectSystem>();
    if (!_screenEffect) {
        _nullScreenEffect = std::make_unique<NullScreenEffectSystem>();
        _screenEffect = _nullScreenEffect.get();
    }

    // By now every pointer behind a reference accessor has been set.
    _isInitialized = true;
    // The stored quality level applies now that the input service can tell a desktop.
    if (_settings) _settings->Quality();

    // Counts the hubs instead of reading this one, so the lambda captures nothing and does not
    // depend on this object's lifetime.
    _stateReport = Engine::StateReport::Add("hubs", [] {
        return static_cast<int>(Engine::FindObjectsOfType<GameHub>(true).size());
    });
}

void GameHub::InitInEditor() {
    // Registers first, so that code reached from Init which asks for One() finds this hub.
    SetOne(this);
    Init();
}

// Only the flag drops. The services and the pointers to them stay as they are.
void GameHub::OnDisable() { _isInitialized = false; }

// Missing build settings count as not a release.
bool GameHub::IsRelease() const { return _buildSettings && _buildSettings->IsRelease; }

std::string GameHub::GetGameModeFolderName() const {
    auto* settings = WorldSettings();
    // Needs both the folder names and the running mode's world settings; without either the result
    // is an empty string, which callers must not take for a folder.
    if (!_persistenceSettingsData || !settings) return {};
    return settings->GameMode() == Core::Worlds::Data::GameMode::Creative ? _persistenceSettingsData->CreativeModeFolderName()
                                                                         : _persistenceSettingsData->SurvivalModeFolderName();
}

Core::Worlds::Data::WorldSettingsData* GameHub::WorldSettings() const {
    // This tests only for the creative scene, so the menu and the tutorial get the survival
    // settings as well.
    return SceneHelper::IsCreativeMode() ? _creaativeWorldSettings : _survivalWorldSettings;
}

// ---------------------------------------------------------------- scene flow

void GameHub::NewGame() {
    Analytics().LogNewGame();
    // Resets the survival state before the load task starts, so the tutorial scene begins from the
    // new state and not the previous game's.
    if (_survivalWorldState) _survivalWorldState->New();
    StartTask(LoadTutorialWorld());
}

void GameHub::ContinueGame() {
    Analytics().LogContinueGame();
    // Unlike NewGame, leaves the survival state untouched and goes to the survival scene, not the
    // tutorial.
    StartTask(LoadSurvivalWorld());
}

void GameHub::PlayTutorial() {
    Analytics().LogContinueGame();
    // Loads the same scene as NewGame but without calling New(), so the current survival state is
    // kept.
    StartTask(LoadTutorialWorld());
}

void GameHub::PlayCreativeMode(const Core::Persistence::CreativeSlotSaveModel& saveSlot) {
    Analytics().LogPlayCreativeGame();
    // The slot has to be chosen before the creative scene loads, as the task itself carries no
    // slot.
    if (_creativeWorldState) _creativeWorldState->UseWorldSlot(saveSlot);
    StartTask(LoadCreativeWorld());
}

void GameHub::GoToMainMenu() { SceneHelper::LoadMainMenuScene(); }

void GameHub::SubscribeSceneLoaded(void (GameHub::*handler)(const Engine::SceneInfo&, Engine::LoadSceneMode)) {
    // One member holds the subscription, so assigning a new one replaces the previous handler and
    // at most one is kept at a time.
    _sceneLoaded = Engine::Runtime::Get().sceneLoaded.Subscribe(
        [this, handler](const Engine::SceneInfo& scene, Engine::LoadSceneMode mode) { (this->*handler)(scene, mode); });
}

Engine::Task GameHub::LoadTutorialWorld() {
    co_await ScreenEffect().FadeIn();
    // Subscribes only after the fade has finished and right before the load. Done earlier, a
    // different scene load during the fade could use up the one-shot handler.
    SubscribeSceneLoaded(&GameHub::HandleSurvivalSceneLoaded);
    SceneHelper::LoadTutorialScene();
}

Engine::Task GameHub::LoadSurvivalWorld() {
    co_await ScreenEffect().FadeIn();
    // Shares its handler with the tutorial, because both end with the same fade out.
    SubscribeSceneLoaded(&GameHub::HandleSurvivalSceneLoaded);
    SceneHelper::LoadSurvivalWorldScene();
}

Engine::Task GameHub::LoadCreativeWorld() {
    // Begin here is paired with End in HandleCreativeSceneLoaded; swapping in the plain fade on
    // one side would leave the other without its partner.
    co_await ScreenEffect().BeginCreativeWorldLoadEffect();
    SubscribeSceneLoaded(&GameHub::HandleCreativeSceneLoaded);
    SceneHelper::LoadCreativeWorldScene();
}

void GameHub::HandleSurvivalSceneLoaded(const Engine::SceneInfo&, Engine::LoadSceneMode) {
    // Dropping the subscription makes the handler one-shot. Otherwise a later load, such as the
    // return to the menu, would start another fade out.
    _sceneLoaded.Reset();
    StartTask(ScreenEffect().FadeOut());
}

void GameHub::HandleCreativeSceneLoaded(const Engine::SceneInfo&, Engine::LoadSceneMode) {
    _sceneLoaded.Reset();
    StartTask(ScreenEffect().EndCreativeWorldLoadEffect());
}

// ---------------------------------------------------------------- lookups

Core::Items::BlockData* GameHub::FindBlockById(std::uint16_t blockId) const {
    // Null means only that there is no catalogue. An unknown id yields DefaultBlockData, so a
    // caller can't detect it by testing for null.
    if (!AllItems) return nullptr;
    auto& blocks = AllItems->BlocksById();
    auto it = blocks.find(blockId);
    return it != blocks.end() ? it->second : AllItems->DefaultBlockData;
}

bool GameHub::TryFindThingById(std::uint16_t itemId, Core::Items::ThingItemData*& thingData) const {
    // Cleared first so that a failed lookup never leaves the caller's old pointer in place. Unlike
    // the other lookups there is no default: an unknown id or a missing catalogue logs an error
    // and returns false.
    thingData = nullptr;
    if (AllItems) {
        auto& things = AllItems->ThingsById();
        if (auto it = things.find(itemId); it != things.end()) {
            thingData = it->second;
            return true;
        }
    }
    Engine::Log::Error(Engine::Format("Failed to find thing with Id = {0}", itemId));
    return false;
}

Core::Items::ItemData* GameHub::FindItemById(std::uint16_t itemId) const {
    if (!AllItems) return nullptr;
    auto& items = AllItems->ItemsById();
    auto it = items.find(itemId);
    // The fallback is a block even though the lookup covers every kind of item, so check the type
    // before treating the result as something else.
    return it != items.end() ? it->second : AllItems->DefaultBlockData;
}

Core::Items::ItemData* GameHub::FindItemByInvId(const std::string& invId) const {
    if (!AllItems) return nullptr;
    auto& items = AllItems->ItemsByInvId();
    auto it = items.find(invId);
    // Same fallback as the lookup by number: an unknown string gives the default block, not null.
    return it != items.end() ? it->second : AllItems->DefaultBlockData;
}

}  // namespace Tolvarin::Game
