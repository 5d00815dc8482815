// Typed access to the player's action maps ("PlayerInputActions" in
// Assets/Input): Dude for on-foot play, AltDude for flying and swimming up and
// down, GameUI for menus and hotkeys, and the three control schemes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Input/InputActionAsset.h"

namespace Tolvarin::Player::Inputs {

using Engine::InputActionContext;

// Each receives the action's started, performed and canceled notifications.
class IDudeActions {
public:
    virtual ~IDudeActions() = default;
    // These callbacks are listed in the same order in DudeHandlers; a new one also needs a name
    // there and an accessor in DudeActions.
    virtual void OnMove(const InputActionContext& context) = 0;
    virtual void OnLook(const InputActionContext& context) = 0;
    virtual void OnJump(const InputActionContext& context) = 0;
    virtual void OnHand(const InputActionContext& context) = 0;
    virtual void OnSchemeToggle(const InputActionContext& context) = 0;
    virtual void OnInteract(const InputActionContext& context) = 0;
};

// Callbacks for the AltDude map, bound to its positions 0 and 1.
class IAltDudeActions {
public:
    virtual ~IAltDudeActions() = default;
    virtual void OnAscentFly(const InputActionContext& context) = 0;
    virtual void OnDescentFly(const InputActionContext& context) = 0;
};

// Callbacks for the GameUI map: positions 0 to 3 are the menu actions, 4 to 9 the six quick slots.
class IGameUIActions {
public:
    virtual ~IGameUIActions() = default;
    virtual void OnBack(const InputActionContext& context) = 0;
    virtual void OnInventory(const InputActionContext& context) = 0;
    virtual void OnShop(const InputActionContext& context) = 0;
    virtual void OnQuestList(const InputActionContext& context) = 0;
    virtual void OnQuickSlot1(const InputActionContext& context) = 0;
    virtual void OnQuickSlot2(const InputActionContext& context) = 0;
    virtual void OnQuickSlot3(const InputActionContext& context) = 0;
    virtual void OnQuickSlot4(const InputActionContext& context) = 0;
    virtual void OnQuickSlot5(const InputActionContext& context) = 0;
    virtual void OnQuickSlot6(const InputActionContext& context) = 0;
};

class PlayerInputActions;

// One map's actions and its callback receivers; I is the map's callback interface.
template <class I>
class ActionMapAccess {
public:
    Engine::InputActionMap& Get() const { return *_map; }
    // Switches this map alone, whereas PlayerInputActions::Enable acts on the whole asset.
    void Enable() const { _map->Enable(); }
    void Disable() const { _map->Disable(); }
    bool enabled() const { return _map->enabled(); }
    // Adding a receiver twice, or removing one that is not there, does nothing.
    void AddCallbacks(I* receiver) const;
    // May be called from inside a callback: the dispatcher checks the live list before each call,
    // so the removed receiver gets nothing further.
    void RemoveCallbacks(I* receiver) const;
    // Replaces every receiver by this one (null: none).
    void SetCallbacks(I* receiver) const;

protected:
    // Takes pointers that the handle does not own; both must be non-null, as no method checks
    // them.
    ActionMapAccess(Engine::InputActionMap* map, std::vector<I*>* receivers) : _map(map), _receivers(receivers) {}
    // Does no bounds check. It relies on TryCreate having verified the names and positions of the
    // map.
    Engine::InputAction& At(std::size_t i) const { return *_map->actions()[i]; }

private:
    Engine::InputActionMap* _map;
    // Points at the list inside PlayerInputActions, so handles from separate calls to Dude() see
    // the same receivers. A handle must not outlive that object.
    std::vector<I*>* _receivers;
};

// Lightweight handle whose accessors fix the meaning of each position; the numbers must follow
// DudeNames.
class DudeActions : public ActionMapAccess<IDudeActions> {
public:
    Engine::InputAction& Move() const { return At(0); }
    Engine::InputAction& Look() const { return At(1); }
    Engine::InputAction& Jump() const { return At(2); }
    Engine::InputAction& Hand() const { return At(3); }
    Engine::InputAction& SchemeToggle() const { return At(4); }
    Engine::InputAction& Interact() const { return At(5); }

private:
    // The inherited constructor is not public; PlayerInputActions::Dude() makes these handles.
    friend class PlayerInputActions;
    using ActionMapAccess::ActionMapAccess;
};

// Handle for the AltDude map, with positions following AltDudeNames.
class AltDudeActions : public ActionMapAccess<IAltDudeActions> {
public:
    Engine::InputAction& AscentFly() const { return At(0); }
    Engine::InputAction& DescentFly() const { return At(1); }

private:
    friend class PlayerInputActions;
    using ActionMapAccess::ActionMapAccess;
};

// Handle for the GameUI map, with positions following GameUINames. The quick slots start at 4,
// after the four menu actions.
class GameUIActions : public ActionMapAccess<IGameUIActions> {
public:
    Engine::InputAction& Back() const { return At(0); }
    Engine::InputAction& Inventory() const { return At(1); }
    Engine::InputAction& Shop() const { return At(2); }
    Engine::InputAction& QuestList() const { return At(3); }
    // index 0..5
    Engine::InputAction& QuickSlot(std::size_t index) const { return At(4 + index); }
    // Same action as QuickSlot(0); the numbered names count from 1 and the index from 0, so
    // QuickSlot6 is QuickSlot(5), at position 9.
    Engine::InputAction& QuickSlot1() const { return At(4); }
    Engine::InputAction& QuickSlot2() const { return At(5); }
    Engine::InputAction& QuickSlot3() const { return At(6); }
    Engine::InputAction& QuickSlot4() const { return At(7); }
    Engine::InputAction& QuickSlot5() const { return At(8); }
    Engine::InputAction& QuickSlot6() const { return At(9); }

private:
    friend class PlayerInputActions;
    using ActionMapAccess::ActionMapAccess;
};

// Owns the asset, the receiver lists and the subscriptions that link them. Handles, actions and
// schemes obtained from it refer into it and are valid only while it lives.
class PlayerInputActions {
public:
    // Relative to the assets directory, which TryCreate puts in front.
    static constexpr const char* AssetFile = "Input/PlayerInputActions.json";

    // Loads the description from the shipped assets; null with error when it is
    // missing, unreadable, or lacks one of the maps or actions.
    static std::unique_ptr<PlayerInputActions> TryCreate(std::string& error);
    // Takes ownership of an asset already loaded, which must not be null. The asset is destroyed
    // if a map or action check fails, and error is written only then.
    static std::unique_ptr<PlayerInputActions> TryCreate(std::unique_ptr<Engine::InputActionAsset> asset, std::string& error);
    ~PlayerInputActions();
    // The subscribed handlers hold references to this object's receiver lists, so it must stay in
    // place. Deleting the copy operations also leaves it without implicit moves.
    PlayerInputActions(const PlayerInputActions&) = delete;
    PlayerInputActions& operator=(const PlayerInputActions&) = delete;

    Engine::InputActionAsset& asset() const { return *_asset; }
    // Builds a new handle on each call; receivers added through it stay registered after the
    // handle is gone.
    DudeActions Dude() { return DudeActions(_dude, &_dudeReceivers); }
    AltDudeActions AltDude() { return AltDudeActions(_altDude, &_altDudeReceivers); }
    GameUIActions GameUI() { return GameUIActions(_gameUI, &_gameUIReceivers); }

    // Looked up by name on first use, then served from the cached index.
    const Engine::InputControlScheme& KeyboardMouseScheme() const { return Scheme(_keyboardMouseScheme, "KeyboardMouse"); }
    const Engine::InputControlScheme& GamepadScheme() const { return Scheme(_gamepadScheme, "Gamepad"); }
    const Engine::InputControlScheme& TouchscreenScheme() const { return Scheme(_touchscreenScheme, "Touchscreen"); }

    const std::optional<std::string>& bindingMask() const { return _asset->bindingMask(); }
    void SetBindingMask(std::optional<std::string> group) { _asset->SetBindingMask(std::move(group)); }
    const std::vector<Engine::InputControlScheme>& controlSchemes() const { return _asset->controlSchemes(); }
    // Every action of the three maps, in order.
    std::vector<Engine::InputAction*> actions() const;
    // True only for the very action objects held in the three maps, not for ones with equal names.
    bool Contains(const Engine::InputAction& action) const;
    // Null when there is no such action; logged when logIfNotFound.
    Engine::InputAction* FindAction(const std::string& name, bool logIfNotFound = false) const;
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }

private:
    // Leaves the maps null, so an object is usable only after TryCreate has filled it in.
    PlayerInputActions() = default;
    const Engine::InputControlScheme& Scheme(int& index, const char* name) const;

    // Declared first and so destroyed last, after the subscriptions to its actions.
    std::unique_ptr<Engine::InputActionAsset> _asset;
    // The three map pointers are borrowed from _asset and are non-null once TryCreate succeeds.
    Engine::InputActionMap* _dude = nullptr;
    Engine::InputActionMap* _altDude = nullptr;
    Engine::InputActionMap* _gameUI = nullptr;
    // Receivers are borrowed and called in the order they were added; each must be removed before
    // it is destroyed.
    std::vector<IDudeActions*> _dudeReceivers;
    std::vector<IAltDudeActions*> _altDudeReceivers;
    std::vector<IGameUIActions*> _gameUIReceivers;
    // Holds three entries per checked action: 6 + 2 + 10 actions make 54.
    std::vector<Engine::Subscription> _subscriptions;
    // -1 means not looked up yet; mutable because the const scheme accessors fill it in.
    mutable int _keyboardMouseScheme = -1;
    mutable int _gamepadScheme = -1;
    mutable int _touchscreenScheme = -1;
};

template <class I>
void ActionMapAccess<I>::AddCallbacks(I* receiver) const {
    // Ignoring null is what lets SetCallbacks(nullptr) end with an empty list.
    if (!receiver) return;
    for (auto* r : *_receivers) {
        // Keeping entries unique means a receiver gets each notification once and a single removal
        // is enough.
        if (r == receiver) return;
    }
    _receivers->push_back(receiver);
}

template <class I>
void ActionMapAccess<I>::RemoveCallbacks(I* receiver) const {
    std::erase(*_receivers, receiver);
}

template <class I>
void ActionMapAccess<I>::SetCallbacks(I* receiver) const {
    // Clearing first also drops the receiver itself if it was registered, so it ends up as the
    // sole entry.
    _receivers->clear();
    AddCallbacks(receiver);
}

}  // namespace Tolvarin::Player::Inputs
