/*
 * Relays key actions as events. The list of subscriptions doubles as the enabled flag: filled
 * means on, empty means off.
 */
#include "Scripts/Game/Inputs/GameUIInput.h"

namespace Tolvarin::Game {

using Engine::InputActionContext;

GameUIInput::GameUIInput(Player::Inputs::GameUIActions actions) : _actions(actions) {
    // Subscribed for the object's whole life and kept out of the list, so Disable cannot silence
    // it.
    _back = _actions.Back().performed.Subscribe([this](const InputActionContext&) { OnBackInputEvent.Invoke(); });
}

void GameUIInput::Enable() {
    if (enabled()) return;
    // Each callback holds a reference to a member event, which ties it to this object's address.
    auto raise = [](Engine::Event<>& event) { return [&event](const InputActionContext&) { event.Invoke(); }; };
    _keys.push_back(_actions.Inventory().performed.Subscribe(raise(OnInventoryInputEvent)));
    _keys.push_back(_actions.Shop().performed.Subscribe(raise(OnShopInputEvent)));
    _keys.push_back(_actions.QuestList().performed.Subscribe(raise(OnQuestInputEvent)));
    // The slot is captured by value, so the third key raises 2.
    for (int slot = 0; slot < 6; ++slot) {
        _keys.push_back(_actions.QuickSlot(static_cast<std::size_t>(slot)).performed.Subscribe(
            [this, slot](const InputActionContext&) { OnQuickSlotInputEvent.Invoke(slot); }));
    }
}

void GameUIInput::Disable() { _keys.clear(); }

}  // namespace Tolvarin::Game
