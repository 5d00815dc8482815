/*
 * Keeps the current input type and announces its changes. The type is decided from the keyboard
 * query in Awake, again in Start, and after each device that is added or removed. Listeners get an
 * event without a value and read InputType themselves, so the type is stored before the event is
 * raised.
 */
#include "Scripts/Game/Inputs/GameInputSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Screen.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameInputUtil.h"

namespace Tolvarin::Game {

Core::IGameInputSystem* GameInputSystem::FromHub() {
    auto* hub = GameHub::One();
    // A hub that exists but has not finished initializing counts as no hub, so callers need only
    // the null check.
    return hub && hub->IsInitialized() ? &hub->Input() : nullptr;
}

void GameInputSystem::Awake() {
    // Decided here already, so a world scene built before the first frame reads a real type.
    _inputType = FindInputType();
}

void GameInputSystem::Start() {
    _inputType = FindInputType();
    _deviceChange = Engine::InputSystem::Get().onDeviceChange.Subscribe(
        [this](const Engine::InputDevice& device, Engine::InputDeviceChange change) { HandleDeviceChange(device, change); });
}

void GameInputSystem::OnDestroy() { _deviceChange.Reset(); }

Core::GameInputType GameInputSystem::FindInputType() const {
    return GameInputUtil::HasKeyboard() ? Core::GameInputType::Keyboard : Core::GameInputType::Touch;
}

void GameInputSystem::HandleDeviceChange(const Engine::InputDevice& device, Engine::InputDeviceChange change) {
    // Other kinds of change leave the set of devices alone and cannot alter the decision.
    if (change != Engine::InputDeviceChange::Added && change != Engine::InputDeviceChange::Removed) return;
    Engine::Log::Warning(Engine::Format("{0} is {1}", device.name, Engine::InputDeviceChangeName(change)));
    _inputType = FindInputType();
    _onDeviceChanged.Invoke();
}

// The forced type lasts until the next added or removed device, when HandleDeviceChange decides
// from the hardware again.
void GameInputSystem::DebugInputType(Core::GameInputType inputType) {
    if (inputType == Core::GameInputType::None) return;
    _inputType = inputType;
    _onDeviceChanged.Invoke();
}

bool GameInputSystem::IsPlayGamePC() const { return GameInputUtil::IsGooglePlayGames(); }

void GameInputSystem::SetCursorState(bool shouldShow) {
    if (_inputType == Core::GameInputType::Touch) Engine::Screen::SetMouseCaptured(false);
    else Engine::Screen::SetMouseCaptured(!shouldShow);
}

}  // namespace Tolvarin::Game
