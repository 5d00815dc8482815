/*
 * Sets up the menu scene at start, then passes the menu's commands on to the hub or the creative
 * world state. The commands that load a scene go through one shared gate, Leave(), which opens
 * once per controller because its flag is never cleared. Deleting a slot reads that flag but does
 * not set it.
 */
#include "Scripts/Game/Menus/MainMenuController.h"

#include "Engine/Core/Time.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Worlds/CreativeWorldStateSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IGameInputSystem.h"

namespace Tolvarin::Game::Menus {

void MainMenuController::Awake() {
    Engine::Time::SetTargetFrameRate(60);
    Engine::Time::SetVSyncCount(0);
}

void MainMenuController::Start() {
    // A world left while paused comes back running.
    Engine::Time::SetTimeScale(1.0f);
    auto* hub = GameHub::One();
    if (!hub || !hub->IsInitialized()) return;
    hub->Audio().PlayBackground(&Core::Audio::AudioTracksData::Music, _mainMenuMusicClip);
    hub->Input().ShowCursor(true);
}

bool MainMenuController::Leave() {
    // A second click while the first load runs would start a second one.
    if (_leaving || !GameHub::One()) return false;
    _leaving = true;
    return true;
}

void MainMenuController::ContinueGame() {
    if (Leave()) GameHub::One()->ContinueGame();
}

void MainMenuController::NewGame() {
    if (Leave()) GameHub::One()->NewGame();
}

void MainMenuController::PlayCreativeMode(const Core::Persistence::CreativeSlotSaveModel& saveSlot) {
    if (Leave()) GameHub::One()->PlayCreativeMode(saveSlot);
}

// Several slots can be deleted in a row, but none once a load has begun, so the slot being opened
// is not removed under it.
void MainMenuController::DeleteCreativeSave(const Core::Persistence::CreativeSlotSaveModel& saveSlot) {
    if (_leaving) return;
    auto* hub = GameHub::One();
    if (auto* state = hub ? hub->CreativeWorldState() : nullptr) state->DeleteSave(saveSlot);
}

}  // namespace Tolvarin::Game::Menus
