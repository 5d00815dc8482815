/*
 * Runs one survival or tutorial scene, with _isTutorial choosing the world source, the ambience
 * and whether anything is saved. Awake wires the player, Start loads the world into _model, and
 * Update autosaves on real time. A scene ends through the menu, through travel or by quitting;
 * each sets _left, so the world is saved once on the way out and later requests are ignored.
 * Travel goes on in a coroutine, which waits for pending writes before it loads the survival scene
 * again.
 */
#include "Scripts/Game/Modes/SurvivalGameController.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Ads/IAdPresenter.h"
#include "Scripts/Core/Ads/IAdsManager.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Things/Upgrades/UpgradeItemSystem.h"
#include "Scripts/Core/Utils/SceneHelper.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Crafting/CraftSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IScreenEffectSystem.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Modes/ModeSupport.h"
#include "Scripts/Player/Dude.h"

namespace Tolvarin::Game::Modes {

using Core::Utils::SceneHelper;

namespace {

Core::Persistence::GamePersistenceSystem* Storage() {
    auto* hub = GameHub::One();
    return hub ? hub->Storage() : nullptr;
}

Core::Worlds::SurvivalWorldStateSystem* WorldState() {
    auto* hub = GameHub::One();
    return hub ? hub->SurvivalWorldState() : nullptr;
}

}  // namespace

// Defined here and not in the header because the unique_ptr member holds a type that is only
// declared there; destroying it needs the full class.
SurvivalGameController::SurvivalGameController() = default;
SurvivalGameController::~SurvivalGameController() = default;

Core::Players::IDudePlayer* SurvivalGameController::Dude() const { return _dude; }

ModeContext SurvivalGameController::Context() const {
    ModeContext context;
    context.Dude = _dude;
    context.World = _world;
    context.MainCamera = _mainCamera;
    // Null before the load, so services called from Awake must not expect a model.
    context.Model = _isWorldLoaded ? &_model : nullptr;
    context.IsTutorial = _isTutorial;
    return context;
}

void SurvivalGameController::Awake() {
    Engine::Time::SetTimeScale(1.0f);
    _timer = Engine::Time::realtimeSinceStartup();
    // The eye camera rides on the player's camera root, so it follows by itself.
    if (_stateSystem && _dude) _stateSystem->Init(*_dude);
    // Made before the services are called, so one that asks for UpgradeSystem() in OnSceneCreated
    // already finds it.
    _upgradeSystem = std::make_unique<Core::Things::UpgradeItemSystem>(_dude);
    const ModeContext context = Context();
    for (IModeService* service : _services) service->OnSceneCreated(context);

    // The callback reads the fields when it is called, so a report shows the state at that moment
    // and not the one at waking.
    _stateReport = Engine::StateReport::Add("world", [this] {
        nlohmann::json report = {{"scene", _isTutorial ? "tutorial" : "survival"},
                                 {"loaded", _isWorldLoaded},
                                 {"island", _model.WorldName},
                                 {"displayName", _model.DisplayName},
                                 {"timeOfDay", CurrentTimeOfDay()},
                                 {"modifiedChunks", _world ? _world->ModifiedChunks().size() : 0},
                                 {"savesThisScene", _savesWritten},
                                 {"traveling", _isTraveling}};
        return report;
    });
}

void SurvivalGameController::OnEnable() {
    auto* events = GameHub::FindEvents();
    if (events && events->TravelEvent)
        _travelEvent = events->TravelEvent->Subscribe(this, [this](const std::string& island) { Travel(island); });
    if (auto* storage = Storage()) {
        _chunksNotSaved = storage->World().ChunksNotSaved().Subscribe(
            [this](const std::string& worldName, const std::vector<std::uint16_t>& indices) {
                // Reports are matched by island name, since one may concern an island already
                // left. Matching chunks are marked modified again so that a later save can include
                // them.
                if (_world && _isWorldLoaded && worldName == _model.WorldName) _world->MarkChunksModified(indices);
            });
    }
}

void SurvivalGameController::OnDisable() {
    // Both subscriptions go first, before the early return, because their callbacks use this
    // object and must not outlive its active time.
    _travelEvent.Reset();
    _chunksNotSaved.Reset();
    auto* hub = GameHub::One();
    if (!hub || !hub->IsInitialized()) return;
    hub->Audio().StopBackground(&Core::Audio::AudioTracksData::Ambience);
    for (IModeService* service : _services) service->OnSceneLeft();
}

void SurvivalGameController::Start() {
    if (auto* hub = GameHub::One()) {
        hub->Ads().ItemPackRewardedAd().RequestAd();
        hub->Ads().SurvivalRewardedAd().RequestAd();
    }
    _isWorldLoaded = LoadWorld();
    _isTraveling = false;
    _onInitialized.Invoke();
}

bool SurvivalGameController::LoadWorld() {
    auto* state = WorldState();
    // The checks run left to right, so neither model getter is called without a state, and _model
    // is untouched when a scene reference is missing.
    const bool built = state && _world && _dude && _worldSettings &&
                       (_isTutorial ? state->GetTutorialWorldModel(_model) : state->GetWorldModel(_model));
    if (!built) {
        Engine::Log::Warning("Failed to load world!");
        return false;
    }
    if (_skybox) _skybox->StartDay(_model.TimeOfDay);
    // Until the boat sets one (as the world places it), a fall into the void brings the player back here.
    _dude->SetRespawnPosition(_model.DudePosition);
    // Has to follow the respawn default above: set afterwards, that default would overwrite the
    // point the boat gives while the world is placed.
    _world->Load(Core::Worlds::WorldGrid(*_worldSettings), _model, &_dude->transform());
    _dude->SetSpawnPosition(_model.DudePosition);
    _dude->SetWorld(_world, _mainCamera);

    // Needed before Context(), which passes the model on only when this is true; Start() stores
    // the same result again after the return.
    _isWorldLoaded = true;
    const ModeContext context = Context();
    for (IModeService* service : _services) service->OnWorldLoaded(context);

    // The tutorial keeps its own ambience under the same track.
    ModeSupport::AnnounceWorldLoaded(_model.DisplayName, _gameplayMusicClip, _isTutorial ? _tutorialAmbienceClip : nullptr);
    return true;
}

void SurvivalGameController::Update() {
    // Both ways out stop the autosave, so no new write begins while the scene waits to be
    // replaced.
    if (_isTraveling || _left) return;
    if (Engine::Time::realtimeSinceStartup() - _timer >= ModeSupport::SaveInterval()) Save(SaveKind::Auto);
}

int SurvivalGameController::CurrentTimeOfDay() const { return _skybox ? _skybox->GetCurrentTimeOfDay() : _model.TimeOfDay; }

void SurvivalGameController::Save(SaveKind kind) {
    // Comes before the test for the kind of save, so in the tutorial even leaving writes neither
    // inventory nor world, and waiting crafts are not completed.
    if (_isTutorial) return;
    // A world that never loaded must not be written over its good save.
    if (!_isWorldLoaded) return;
    const float now = Engine::Time::realtimeSinceStartup();
    // The timer starts in Awake, so a quick save right after the scene opens is dropped as well:
    // with a gap of 3, one at 2 s does nothing and one at 3 s saves.
    if (kind != SaveKind::Leave && now - _timer < ModeSupport::SaveMinGap()) return;
    _timer = now;
    // A craft still waiting lands before the inventory is written (its ingredients already were).
    if (_craftSystem && kind != SaveKind::Auto) _craftSystem->CompletePendingCrafts();
    // Written before the world state is looked up, so the inventory is kept even when the world
    // itself cannot be saved.
    if (_dude) _dude->SaveInventory();
    auto* state = WorldState();
    if (!state || !_world) return;
    state->SaveIsland(_world->GetWorldToSave(), CurrentTimeOfDay());
    // Counts the saves handed to the world state; chunks reported as not saved later do not lower
    // it.
    ++_savesWritten;
    if (auto* events = GameHub::FindEvents(); events && events->WorldSavedEvent) events->WorldSavedEvent->Notify(std::string());
}

void SurvivalGameController::WaitForWorldWrites() { ModeSupport::WaitForWorldWrites(); }

void SurvivalGameController::GoToMainMenu() {
    if (_left) return;
    Save(SaveKind::Leave);
    _left = true;
    WaitForWorldWrites();
    if (auto* hub = GameHub::One()) hub->GoToMainMenu();
    else SceneHelper::LoadMainMenuScene();
}

// The flag is set before the save because Save() notifies listeners, and a second travel request
// from one of them must be refused. The island being left is saved before the selection moves to
// the new one. From the tutorial nothing is saved, but the trip goes on.
void SurvivalGameController::Travel(const std::string& islandName) {
    if (_isTraveling || _left) return;
    _isTraveling = true;
    Save(SaveKind::Leave);
    _left = true;
    if (auto* state = WorldState()) state->SetSelectedIslandName(islandName);
    StartTask(TravelTask());
}

Engine::Task SurvivalGameController::TravelTask() {
    // A missing preference reads as 0, so the first trip stores 1. The count is raised before the
    // effect and so includes trips cut short by quitting.
    const int count = Engine::PlayerPrefs::GetInt(TravelCountPref, 0) + 1;
    Engine::PlayerPrefs::SetInt(TravelCountPref, count);
    auto* hub = GameHub::One();
    if (hub) co_await hub->ScreenEffect().ShowTravelEffect();
    // Placed after the effect so that pending writes can proceed while it plays, and before the
    // load so that the new scene does not read chunks still being written. Without a hub the
    // effect is skipped and the load follows directly.
    WaitForWorldWrites();
    SceneHelper::LoadSurvivalWorldScene();
    if (hub) hub->ScreenEffect().EndTravelEffect();
}

void SurvivalGameController::OnApplicationQuit() {
    // Closing the window is leaving too.
    if (!_left) Save(SaveKind::Leave);
    _left = true;
    WaitForWorldWrites();
}

}  // namespace Tolvarin::Game::Modes
