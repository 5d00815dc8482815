/*
 * Routes input between the player, screens and the pause menu through one state value. Init builds
 * the action maps and both inputs, then enters Gameplay; until it succeeds the other methods find
 * null inputs and skip them. UI keys arrive as callbacks and either change the state or notify an
 * event channel, depending on the state at that moment. Each state change passes through
 * SetGameState, which switches the player's input and works out the mouse capture again, while
 * time scale and the UI keys are set by the pausing and closing methods around it.
 */
#include "Scripts/Game/Inputs/GameStateSystem.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Settings/GameSettingsSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameInputSystem.h"
#include "Scripts/Game/Hub/IGameInputSystem.h"
#include "Scripts/Game/Inputs/GameDudeInput.h"
#include "Scripts/Game/Inputs/GameInputScreen.h"
#include "Scripts/Game/Inputs/GameInputUtil.h"
#include "Scripts/Game/Inputs/GameUIInput.h"
#include "Scripts/Player/Inputs/PlayerInputActions.h"

namespace Tolvarin::Game {
// Defined here because the header only forward-declares the types the unique pointers own, and
// destroying them needs the full types.
GameStateSystem::GameStateSystem() = default;
GameStateSystem::~GameStateSystem() = default;

bool GameStateSystem::Init(Core::Players::IDudeInputHolder& dude) {
    std::string error;
    _actions = Player::Inputs::PlayerInputActions::TryCreate(error);
    // On failure neither input exists and the avatar receives none.
    if (!_actions) {
        Engine::Log::Error("Game state: no player input, the action maps were not loaded: " + error);
        return false;
    }
    _actions->Enable();

    // The channels the UI keys raise.
    _events = GameHub::FindEvents();

    auto* input = GameInputSystem::FromHub();
    // With no hub running, the type comes from the same keyboard test the input service uses.
    Core::GameInputType type = input ? input->InputType()
                                     : (GameInputUtil::HasKeyboard() ? Core::GameInputType::Keyboard : Core::GameInputType::Touch);
    auto* screen = Engine::FindObjectOfType<GameInputScreen>();
    // Read every frame, so a change on the settings screen applies at once.
    _dudeInput = std::make_unique<GameDudeInput>(*_actions, screen, type, [] {
        auto* hub = GameHub::One();
        auto* settings = hub ? hub->Settings() : nullptr;
        return settings ? settings->Sensivity : 1.0f;
    });
    // The avatar gets a plain pointer; the input stays owned here and lives no longer than this
    // component.
    dude.SetInput(_dudeInput.get());

    _uiInput = std::make_unique<GameUIInput>(_actions->GameUI());
    _uiInput->Enable();
    _back = _uiInput->OnBackInputEvent.Subscribe([this] { HandleBack(); });
    _inventory = _uiInput->OnInventoryInputEvent.Subscribe([this] { HandleInventory(); });
    _shop = _uiInput->OnShopInputEvent.Subscribe([this] { HandleShop(); });
    _quest = _uiInput->OnQuestInputEvent.Subscribe([this] { HandleQuestList(); });
    _quickSlot = _uiInput->OnQuickSlotInputEvent.Subscribe([this](int slot) { HandleQuickSlot(slot); });

    // The state already reads Gameplay, but the player's input starts with its router switch off,
    // so this call is what turns it on.
    SetGameState(GameState::Gameplay);

    if (input) _deviceChanged = input->OnDeviceChangedEvent().Subscribe([this] { HandleDeviceChanged(); });
    _stateReport = Engine::StateReport::Add("gameState", [this] {
        return nlohmann::json{{"state", GameStateName(_state)}, {"timeScale", Engine::Time::timeScale()},
                              {"playerInput", _dudeInput && _dudeInput->enabled()},
                              {"mouseCaptured", Engine::Screen::mouseCaptured()}};
    });
    return true;
}

void GameStateSystem::SetGameState(GameState state) {
    _state = state;
    auto* input = GameInputSystem::FromHub();
    bool gameplay = state == GameState::Gameplay;
    if (input) input->ShowCursor(!gameplay);
    if (_dudeInput) _dudeInput->SetRouterEnabled(gameplay);
    UpdateMouseCapture();
}

// Derives the capture from state, focus, input type and a built player input, so it has to run
// again whenever one of them changes. In Gameplay with a keyboard, losing focus frees the mouse
// and regaining it captures it again.
void GameStateSystem::UpdateMouseCapture() {
    auto* input = GameInputSystem::FromHub();
    bool touch = input && input->InputType() == Core::GameInputType::Touch;
    bool capture = _state == GameState::Gameplay && _focused && !touch && _dudeInput;
    if (Engine::Screen::mouseCaptured() != capture) Engine::Screen::SetMouseCaptured(capture);
}

void GameStateSystem::Pause() {
    Engine::Time::SetTimeScale(0.0f);
    SetGameState(GameState::Pause);
    // The back key stays subscribed, so it can still resume the game.
    if (_uiInput) _uiInput->Disable();
    OnPauseEvent.Invoke(true);
}

void GameStateSystem::Resume() {
    Engine::Time::SetTimeScale(1.0f);
    SetGameState(GameState::Gameplay);
    if (_uiInput) _uiInput->Enable();
    OnPauseEvent.Invoke(false);
}

// Unlike the back key, this does nothing when the game is already paused.
void GameStateSystem::OpenPause() {
    if (_state == GameState::Gameplay) Pause();
    else if (_state == GameState::UI) CloseUI();
}

void GameStateSystem::OpenUI() {
    if (_state == GameState::Pause) {
        // Leave the pause properly: time runs, the UI keys come back, the pause menu hides.
        Engine::Time::SetTimeScale(1.0f);
        if (_uiInput) _uiInput->Enable();
        SetGameState(GameState::UI);
        // Raised once the state is UI, so listeners leaving the pause do not mistake it for a
        // return to Gameplay.
        OnPauseEvent.Invoke(false);
        return;
    }
    SetGameState(GameState::UI);
}

void GameStateSystem::CloseUI() {
    // Read before SetGameState overwrites it; only a pause has UI keys to restore and a pause
    // event to end.
    bool wasPaused = _state == GameState::Pause;
    Engine::Time::SetTimeScale(1.0f);
    SetGameState(GameState::Gameplay);
    if (wasPaused) {
        if (_uiInput) _uiInput->Enable();
        OnPauseEvent.Invoke(false);
    }
    OnCloseUIEvent.Invoke();
}

// One key for three cases: Gameplay pauses, an open screen closes, and a pause resumes.
void GameStateSystem::HandleBack() {
    // The back key opens or closes a screen: the pause, or the screen open.
    if (auto* hub = GameHub::One(); hub && hub->IsInitialized()) hub->Audio().PlayOneShot(&Core::Audio::AudioTracksData::ButtonClick);
    switch (_state) {
        case GameState::Gameplay: Pause(); break;
        case GameState::UI: CloseUI(); break;
        case GameState::Pause: Resume(); break;
    }
}

// In UI the key closes whichever screen is open, not just the inventory. In Gameplay it only
// notifies the channel; the state changes when OpenUI is called. The shop and quest keys follow
// the same pattern.
void GameStateSystem::HandleInventory() {
    if (_state == GameState::UI) CloseUI();
    else if (_state == GameState::Gameplay && _events) _events->OpenInventoryEvent->Notify();
}

void GameStateSystem::HandleShop() {
    if (_state == GameState::UI) CloseUI();
    else if (_state == GameState::Gameplay && _events) _events->OpenShopEvent->Notify();
}

void GameStateSystem::HandleQuestList() {
    if (_state == GameState::UI) CloseUI();
    else if (_state == GameState::Gameplay && _events) _events->OpenQuestListEvent->Notify();
}

void GameStateSystem::HandleQuickSlot(int slot) {
    // Quick slots work in Gameplay and also while a screen is open, without closing it.
    if (_state != GameState::Pause && _events) _events->QuickSlotSelectEvent->Notify(slot);
}

void GameStateSystem::HandleDeviceChanged() {
    auto* input = GameInputSystem::FromHub();
    if (!input || !_dudeInput) return;
    // Swaps the on-screen control set first; the capture then follows, since touch play never
    // captures the mouse.
    _dudeInput->UseInputType(input->InputType());
    UpdateMouseCapture();
}

void GameStateSystem::Update() {
    // Runs in every state, so a hold that has ended is noticed each frame.
    if (_dudeInput) _dudeInput->ReadInput();
}

void GameStateSystem::OnApplicationFocus(bool focused) {
    _focused = focused;
    UpdateMouseCapture();
}

void GameStateSystem::OnDestroy() {
    if (_actions) _actions->Disable();
    // These callbacks use this object, so they are dropped before it goes away.
    _back.Reset();
    _inventory.Reset();
    _shop.Reset();
    _quest.Reset();
    _quickSlot.Reset();
    _deviceChanged.Reset();
    _stateReport.Reset();
    // Frees the mouse for whatever follows the scene; without a player input this router never
    // captured it.
    if (_dudeInput && Engine::Screen::mouseCaptured()) Engine::Screen::SetMouseCaptured(false);
}

}  // namespace Tolvarin::Game
