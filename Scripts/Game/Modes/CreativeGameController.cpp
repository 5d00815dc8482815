/*
 * Runs one creative scene from waking to leaving. Awake hands the player to the input state and
 * the services, Start loads the slot's world into _model and calls the services again, and Update
 * saves when the interval has passed. All saves go through Save(), which does nothing until
 * _isWorldLoaded is set. _left marks the scene as finished: it stops autosaves and keeps the menu
 * path and the quit path from both saving.
 */
#include "Scripts/Game/Modes/CreativeGameController.h"

#include <nlohmann/json.hpp>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Ads/IAdPresenter.h"
#include "Scripts/Core/Ads/IAdsManager.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Utils/SceneHelper.h"
#include "Scripts/Core/Worlds/CreativeWorldStateSystem.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Crafting/CraftSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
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

Core::Worlds::CreativeWorldStateSystem* WorldState() {
    auto* hub = GameHub::One();
    return hub ? hub->CreativeWorldState() : nullptr;
}

}  // namespace

Core::Players::IDudePlayer* CreativeGameController::Dude() const { return _dude; }

// Model stays null until the world has loaded, so a service can tell the two stages apart. It
// points at this controller's own member and must not be kept beyond the controller's life.
ModeContext CreativeGameController::Context() const {
    ModeContext context;
    context.Dude = _dude;
    context.World = _world;
    context.MainCamera = _mainCamera;
    context.Model = _isWorldLoaded ? &_model : nullptr;
    return context;
}

void CreativeGameController::Awake() {
    Engine::Time::SetTimeScale(1.0f);
    // The first interval is counted from here. Real time ignores the time scale, so autosaves also
    // fall due while the game is paused.
    _timer = Engine::Time::realtimeSinceStartup();
    // The eye camera rides on the player's camera root, so it follows by itself.
    if (_stateSystem && _dude) _stateSystem->Init(*_dude);
    const ModeContext context = Context();
    for (IModeService* service : _services) service->OnSceneCreated(context);

    _stateReport = Engine::StateReport::Add("world", [this] {
        return nlohmann::json{{"scene", "creative"},
                              {"loaded", _isWorldLoaded},
                              {"slot", _slotFileName},
                              {"displayName", _model.DisplayName},
                              {"seed", _model.Seed},
                              {"biome", _model.BiomeTypeNumber},
                              {"timeOfDay", CurrentTimeOfDay()},
                              {"modifiedChunks", _world ? _world->ModifiedChunks().size() : 0},
                              {"savesThisScene", _savesWritten},
                              {"tutorial", _tutorialStarted}};
    });
}

void CreativeGameController::OnEnable() {
    if (auto* storage = Storage()) {
        // Chunks reported as not saved are marked modified again so that a later save can include
        // them. The file name test drops reports about another slot, whose indices would mark the
        // wrong chunks here.
        _chunksNotSaved = storage->CreativeWorld().ChunksNotSaved().Subscribe(
            [this](const std::string& fileName, const std::vector<std::uint16_t>& indices) {
                if (_world && _isWorldLoaded && fileName == _slotFileName) _world->MarkChunksModified(indices);
            });
    }
}

void CreativeGameController::OnDisable() {
    // Dropped before the hub test, so the callback, which uses this object, is released even when
    // the hub is already gone.
    _chunksNotSaved.Reset();
    auto* hub = GameHub::One();
    if (!hub || !hub->IsInitialized()) return;
    hub->Audio().StopBackground(&Core::Audio::AudioTracksData::Ambience);
    for (IModeService* service : _services) service->OnSceneLeft();
}

void CreativeGameController::Start() {
    auto* hub = GameHub::One();
    if (hub) hub->Ads().ItemPackRewardedAd().RequestAd();
    auto* state = WorldState();
    if (state && state->IsTutorial && !_tutorialTemplate.empty() && Engine::Prefabs::Has(_tutorialTemplate)) {
        Engine::Prefabs::Instantiate(_tutorialTemplate);
        _tutorialStarted = true;
    }
    _isWorldLoaded = LoadWorld();
    // Raised after a failed load too, so a subscriber has to ask IsWorldLoaded() before it relies
    // on the world.
    _onInitialized.Invoke();
}

bool CreativeGameController::LoadWorld() {
    auto* state = WorldState();
    // GetWorldModel comes last in the chain, so _model is filled only when all the scene
    // references are present.
    if (!state || !_world || !_dude || !_worldSettings || !state->GetWorldModel(_model)) {
        Engine::Log::Warning("Failed to load world!");
        return false;
    }
    _slotFileName = state->GetCurrentSaveSlot().FileName;
    if (_skybox) _skybox->StartDay(_model.TimeOfDay);
    _world->Load(Core::Worlds::WorldGrid(*_worldSettings), _model, &_dude->transform());
    _dude->SetSpawnPosition(_model.DudePosition);
    _dude->SetRespawnPosition(_model.DudePosition);
    _dude->SetWorld(_world, _mainCamera);

    // Start() sets this flag from the return value as well, but it has to be true already here:
    // Context() would otherwise give the services a null Model.
    _isWorldLoaded = true;
    const ModeContext context = Context();
    for (IModeService* service : _services) service->OnWorldLoaded(context);

    ModeSupport::AnnounceWorldLoaded(_model.DisplayName, _gameplayMusicClip, nullptr);
    return true;
}

void CreativeGameController::Update() {
    if (_left) return;
    // Any save restarts the timer, so with an interval of 60 a quick save at 50 s moves the next
    // autosave to 110 s.
    if (Engine::Time::realtimeSinceStartup() - _timer >= ModeSupport::SaveInterval()) Save(SaveKind::Auto);
}

int CreativeGameController::CurrentTimeOfDay() const { return _skybox ? _skybox->GetCurrentTimeOfDay() : _model.TimeOfDay; }

void CreativeGameController::Save(SaveKind kind) {
    // A world that never loaded must not be written over its good save.
    if (!_isWorldLoaded) return;
    const float now = Engine::Time::realtimeSinceStartup();
    // A request inside the gap is dropped, not postponed. With a gap of 3 and the last save at 100
    // s, a quick save at 102 s is skipped and one at 103 s goes through. Leaving ignores the gap,
    // as there is no later chance.
    if (kind != SaveKind::Leave && now - _timer < ModeSupport::SaveMinGap()) return;
    // Restarted before anything is written, so when the world state is absent below, the next try
    // waits a full interval and does not come on the next frame.
    _timer = now;
    // A craft still waiting lands before the inventory is written (its ingredients already were).
    if (_craftSystem && kind != SaveKind::Auto) _craftSystem->CompletePendingCrafts();
    if (_dude) _dude->SaveInventory();
    auto* state = WorldState();
    if (!state || !_world) return;
    state->SaveIsland(_world->GetWorldToSave(), CurrentTimeOfDay());
    ++_savesWritten;
    if (auto* events = GameHub::FindEvents(); events && events->WorldSavedEvent) events->WorldSavedEvent->Notify(std::string());
}

// The order matters: the save is made while the scene still exists, then the writer is waited for,
// and only then is the next scene requested.
void CreativeGameController::GoToMainMenu() {
    if (_left) return;
    Save(SaveKind::Leave);
    _left = true;
    ModeSupport::WaitForWorldWrites();
    if (auto* hub = GameHub::One()) hub->GoToMainMenu();
    else SceneHelper::LoadMainMenuScene();
}

void CreativeGameController::OnApplicationQuit() {
    // Closing the window is leaving too.
    if (!_left) Save(SaveKind::Leave);
    _left = true;
    ModeSupport::WaitForWorldWrites();
}

}  // namespace Tolvarin::Game::Modes
