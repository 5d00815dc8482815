// The one persistent service hub: the shared data assets, the services built once
// at start-up, the scene flow between the menu and the worlds, and the item
// lookups by id. Reached through Singleton<GameHub>::One().
//
// Services whose accessor returns a reference are never absent after Init; a
// pointer says the service may be absent (see each line).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Task.h"
#include "Scripts/Core/Utils/Singleton.h"

namespace Engine { class GameObject; }
namespace Tolvarin::Core { class IGameInputSystem; }
namespace Tolvarin::Core::Ads { class IAdsManager; }
namespace Tolvarin::Core::Audio { class IAudioSystem; }
namespace Tolvarin::Core::Analytics { class IAnalyticsService; }
namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }
namespace Tolvarin::Core::Items {
class AllItemsData;
class BlockData;
class ItemData;
class ThingItemData;
}
namespace Tolvarin::Core::Worlds::Data {
class IslandsData;
class WorldSettingsData;
}  // namespace Tolvarin::Core::Worlds::Data
namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }
namespace Tolvarin::Core::Shop {
class AllBoostsData;
class AllPacksData;
}  // namespace Tolvarin::Core::Shop
namespace Tolvarin::Core::Crafting { class AllCraftStationsData; }
namespace Tolvarin::Core::Persistence { class CreativeSlotSaveModel; }
namespace Tolvarin::Core::Settings {
class GameSettingsSystem;
class GameSettingsData;
class GameBuildSettingsData;
}
namespace Tolvarin::Core::Persistence {
class GamePersistenceSystem;
class PersistenceSettingsData;
}
namespace Tolvarin::Core::Notebook { class GameNotebookSystem; }
namespace Tolvarin::Core::Accounts {
class AccountSystem;
class DailyRewardsSettingsData;
}
namespace Tolvarin::Core::Worlds {
class CreativeWorldStateSystem;
class SurvivalWorldStateSystem;
}

namespace Tolvarin::Game {

class GameHubData;
class IScreenEffectSystem;

class GameHub final : public Vastel::Common::Utils::Singleton<GameHub> {
public:
    GameHub();
    ~GameHub() override;

    // Builds the hub's scene object: addServices puts the optional service
    // components (audio, analytics, input, ads, screen effects) on it, then the hub
    // wakes with data and runs Init. A second hub destroys its object at once.
    static Engine::GameObject* CreateHubObject(const GameHubData* data,
                                               const std::function<void(Engine::GameObject&)>& addServices = {});

    // The authored fields; set before the hub wakes.
    void SetEditorFields(const GameHubData& data);

    // --- Shared data assets (null only when the hub's data could not be loaded).
    // AllBoostsData joins here with its asset type.
    Core::Items::AllItemsData* AllItems = nullptr;
    // Single-block geometry: the cube tables, the block box and the atlas size.
    Core::Blocks::WorldBlockSettingsData* BlockSettings = nullptr;
    Core::GameEvents::AllGameEventsData* Events = nullptr;
    // The item packs in tier order (special chests, the creative shop); may be null.
    Core::Shop::AllPacksData* AllPacksData = nullptr;
    // The crafting stations and their recipes; null when the hub's data names none.
    Core::Crafting::AllCraftStationsData* CraftingData = nullptr;
    // The creative boosts; null when the hub's data names none.
    Core::Shop::AllBoostsData* AllBoostsData = nullptr;

    // The hub's event channels; without a hub that holds them (scenes built without
    // the menu, tools), the shipped channel list, with a warning.
    static Core::GameEvents::AllGameEventsData* FindEvents();

    // The world settings of the running mode: creative while scene 2 is active.
    Core::Worlds::Data::WorldSettingsData* WorldSettings() const;
    // The creative mode's settings whatever the scene (the slot browser of the menu).
    Core::Worlds::Data::WorldSettingsData* CreativeWorldSettings() const { return _creaativeWorldSettings; }

    // --- Services. Absent (null) until their service is built in Init.
    Core::Settings::GameSettingsSystem* Settings() const { return _settings.get(); }
    Core::Persistence::GamePersistenceSystem* Storage() const { return _storage.get(); }
    Core::Notebook::GameNotebookSystem* Notebook() const { return _notebook; }
    Core::Accounts::AccountSystem* Account() const { return _account.get(); }
    Core::Worlds::CreativeWorldStateSystem* CreativeWorldState() const { return _creativeWorldState.get(); }
    Core::Worlds::SurvivalWorldStateSystem* SurvivalWorldState() const { return _survivalWorldState.get(); }

    // Never absent after Init: a component beside the hub, else a do-nothing service.
    Core::Audio::IAudioSystem& Audio() const { return *_audio; }
    Core::Ads::IAdsManager& Ads() const { return *_ads; }
    Core::Analytics::IAnalyticsService& Analytics() const { return *_analytics; }
    Core::IGameInputSystem& Input() const { return *_input; }
    IScreenEffectSystem& ScreenEffect() const { return *_screenEffect; }

    // A release build (from the build settings); false without them.
    bool IsRelease() const;
    const Core::Settings::GameBuildSettingsData* BuildSettings() const { return _buildSettings; }

    // True from the end of Init until the hub is disabled.
    bool IsInitialized() const { return _isInitialized; }

    // The storage folder of the running mode (creative or survival); the
    // inventory files live there. Empty when the hub's data could not be loaded.
    std::string GetGameModeFolderName() const;

    // --- Scene flow
    void NewGame();
    void ContinueGame();
    // Sends the continue-game event, not the new-game one.
    void PlayTutorial();
    // saveSlot: the slot to play, from the creative world state's list.
    void PlayCreativeMode(const Core::Persistence::CreativeSlotSaveModel& saveSlot);
    // At once, without a fade; the mode controllers save the world first.
    void GoToMainMenu();

    // --- Lookups by 16-bit id; unknown ids give the catalogue's default block.
    Core::Items::BlockData* FindBlockById(std::uint16_t blockId) const;
    bool TryFindThingById(std::uint16_t itemId, Core::Items::ThingItemData*& thingData) const;
    Core::Items::ItemData* FindItemById(std::uint16_t itemId) const;
    Core::Items::ItemData* FindItemByInvId(const std::string& invId) const;

    // For authoring tools outside play: makes this the hub and builds its services.
    void InitInEditor();

protected:
    void Init() override;
    void OnDisable() override;

private:
    Engine::Task LoadTutorialWorld();
    Engine::Task LoadSurvivalWorld();
    Engine::Task LoadCreativeWorld();
    void HandleSurvivalSceneLoaded(const Engine::SceneInfo& scene, Engine::LoadSceneMode mode);
    void HandleCreativeSceneLoaded(const Engine::SceneInfo& scene, Engine::LoadSceneMode mode);
    // Reacts to exactly the next scene load.
    void SubscribeSceneLoaded(void (GameHub::*handler)(const Engine::SceneInfo&, Engine::LoadSceneMode));

    template <class Service>
    Service* FindOwnService() const;

    // Authored fields.
    Core::Persistence::PersistenceSettingsData* _persistenceSettingsData = nullptr;
    Core::Settings::GameSettingsData* _gameSettings = nullptr;
    Core::Settings::GameBuildSettingsData* _buildSettings = nullptr;
    Core::Worlds::Data::WorldSettingsData* _creaativeWorldSettings = nullptr;
    Core::Worlds::Data::WorldSettingsData* _survivalWorldSettings = nullptr;
    Core::Worlds::Data::IslandsData* _allIslandsData = nullptr;
    Core::Accounts::DailyRewardsSettingsData* _dailyRewardsSettingsData = nullptr;
    // Stands in when the hub's data names no daily-reward settings.
    std::unique_ptr<Core::Accounts::DailyRewardsSettingsData> _defaultDailyRewards;

    // Built in Init steps 1-6 once their types exist (the hub will own them); null until then.
    std::unique_ptr<Core::Settings::GameSettingsSystem> _settings;
    std::unique_ptr<Core::Persistence::GamePersistenceSystem> _storage;
    Core::Notebook::GameNotebookSystem* _notebook = nullptr;
    std::unique_ptr<Core::Accounts::AccountSystem> _account;
    std::unique_ptr<Core::Worlds::CreativeWorldStateSystem> _creativeWorldState;
    std::unique_ptr<Core::Worlds::SurvivalWorldStateSystem> _survivalWorldState;

    // The do-nothing services, owned here when they stand in.
    std::unique_ptr<Core::Audio::IAudioSystem> _nullAudio;
    std::unique_ptr<Core::Analytics::IAnalyticsService> _nullAnalytics;
    std::unique_ptr<Core::IGameInputSystem> _nullInput;
    std::unique_ptr<Core::Ads::IAdsManager> _nullAds;
    std::unique_ptr<IScreenEffectSystem> _nullScreenEffect;

    Core::Audio::IAudioSystem* _audio = nullptr;
    Core::Analytics::IAnalyticsService* _analytics = nullptr;
    Core::IGameInputSystem* _input = nullptr;
    Core::Ads::IAdsManager* _ads = nullptr;
    IScreenEffectSystem* _screenEffect = nullptr;

    bool _isInitialized = false;
    Engine::Subscription _sceneLoaded;
    Engine::Subscription _stateReport;
    Engine::Subscription _accountReport;
};

}  // namespace Tolvarin::Game
