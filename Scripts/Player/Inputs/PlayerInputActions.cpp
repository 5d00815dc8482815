/*
 * Loads the input action asset, checks its three maps against fixed name tables, and forwards
 * action notifications to registered receivers. TryCreate finds the maps, validates them, takes
 * over the asset and only then subscribes, so a returned object has its maps present and their
 * expected positions filled. The handler tables, the name tables and the accessors in the header
 * share one positional order and must change together. The subscriptions refer to the receiver
 * lists inside the object, so receivers can come and go without subscribing again.
 */
#include "Scripts/Player/Inputs/PlayerInputActions.h"

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"

namespace Tolvarin::Player::Inputs {
namespace {

// Pointer to a callback of interface I; calling through it dispatches virtually to the receiver's
// override.
template <class I>
using Handler = void (I::*)(const InputActionContext&);

// Entry i handles the action at position i of the map, so this order must match DudeNames;
// swapping two entries here would send, say, Jump notifications to OnHand.
const Handler<IDudeActions> DudeHandlers[] = {&IDudeActions::OnMove, &IDudeActions::OnLook, &IDudeActions::OnJump,
                                              &IDudeActions::OnHand, &IDudeActions::OnSchemeToggle, &IDudeActions::OnInteract};
const Handler<IAltDudeActions> AltDudeHandlers[] = {&IAltDudeActions::OnAscentFly, &IAltDudeActions::OnDescentFly};
const Handler<IGameUIActions> GameUIHandlers[] = {
    &IGameUIActions::OnBack,       &IGameUIActions::OnInventory,  &IGameUIActions::OnShop,
    &IGameUIActions::OnQuestList,  &IGameUIActions::OnQuickSlot1, &IGameUIActions::OnQuickSlot2,
    &IGameUIActions::OnQuickSlot3, &IGameUIActions::OnQuickSlot4, &IGameUIActions::OnQuickSlot5,
    &IGameUIActions::OnQuickSlot6};

const char* const DudeNames[] = {"Move", "Look", "Jump", "Hand", "SchemeToggle", "Interact"};
const char* const AltDudeNames[] = {"AscentFly", "DescentFly"};
const char* const GameUINames[] = {"Back", "Inventory", "Shop", "QuestList", "QuickSlot1",
                                   "QuickSlot2", "QuickSlot3", "QuickSlot4", "QuickSlot5", "QuickSlot6"};

// The typed accessors index actions by position, so the map must hold exactly
// these actions in this order.
template <std::size_t N>
bool CheckMap(const Engine::InputActionMap* map, const char* mapName, const char* const (&names)[N], std::string& error) {
    if (!map) {
        error = std::string("the input actions have no map ") + mapName;
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        // The size test comes first so that a short map reports the first absent name instead of
        // reading past its end. Actions after position N - 1 are not examined and get no handler
        // from Dispatch.
        if (i >= map->actions().size() || map->actions()[i]->name() != names[i]) {
            error = std::string("map ") + mapName + " has no action " + names[i] + " at position " + std::to_string(i);
            return false;
        }
    }
    return true;
}

template <class I, std::size_t N>
void Dispatch(Engine::InputActionMap* map, std::vector<I*>& receivers, const Handler<I> (&handlers)[N],
              std::vector<Engine::Subscription>& subs) {
    for (std::size_t i = 0; i < N; ++i) {
        auto& action = *map->actions()[i];
        // The list is captured by reference so that later additions and removals take effect,
        // while the handler is copied because the loop moves on.
        auto call = [&receivers, handler = handlers[i]](const InputActionContext& ctx) {
            // A callback may add or remove receivers, which would invalidate iteration over the
            // live list. Walking a copy avoids that, and the lookup below skips a receiver removed
            // by an earlier callback in the same notification. One added meanwhile waits for the
            // next notification.
            auto snapshot = receivers;
            for (auto* r : snapshot) {
                if (std::find(receivers.begin(), receivers.end(), r) != receivers.end()) (r->*handler)(ctx);
            }
        };
        // The same handler serves all three phases, so receivers tell them apart through the
        // context.
        subs.push_back(action.started.Subscribe(call));
        subs.push_back(action.performed.Subscribe(call));
        subs.push_back(action.canceled.Subscribe(call));
    }
}

}  // namespace

std::unique_ptr<PlayerInputActions> PlayerInputActions::TryCreate(std::string& error) {
    std::string file = (std::filesystem::path(Engine::Paths::AssetsPath()) / AssetFile).string();
    auto asset = Engine::InputActionAsset::TryLoad(file, error);
    if (!asset) return nullptr;
    return TryCreate(std::move(asset), error);
}

std::unique_ptr<PlayerInputActions> PlayerInputActions::TryCreate(std::unique_ptr<Engine::InputActionAsset> asset, std::string& error) {
    std::unique_ptr<PlayerInputActions> w(new PlayerInputActions());
    w->_dude = asset->FindActionMap("Dude");
    w->_altDude = asset->FindActionMap("AltDude");
    w->_gameUI = asset->FindActionMap("GameUI");
    // Evaluation stops at the first map that fails, so error describes that one; the asset's name
    // is then put in front.
    if (!CheckMap(w->_dude, "Dude", DudeNames, error) || !CheckMap(w->_altDude, "AltDude", AltDudeNames, error) ||
        !CheckMap(w->_gameUI, "GameUI", GameUINames, error)) {
        error = asset->name() + ": " + error;
        return nullptr;
    }
    // Moving the unique_ptr leaves the asset at the same address, so the map pointers found above
    // stay valid.
    w->_asset = std::move(asset);
    Dispatch(w->_dude, w->_dudeReceivers, DudeHandlers, w->_subscriptions);
    Dispatch(w->_altDude, w->_altDudeReceivers, AltDudeHandlers, w->_subscriptions);
    Dispatch(w->_gameUI, w->_gameUIReceivers, GameUIHandlers, w->_subscriptions);
    return w;
}

PlayerInputActions::~PlayerInputActions() {
    // Canceled notifications of a map switched off here must not reach receivers.
    _dudeReceivers.clear();
    _altDudeReceivers.clear();
    _gameUIReceivers.clear();
    // Dropped here, while the receiver lists that the handlers refer to still exist.
    _subscriptions.clear();
}

const Engine::InputControlScheme& PlayerInputActions::Scheme(int& index, const char* name) const {
    // A negative index means not resolved yet. A successful lookup is cached in the caller's
    // member; a failed one stays negative, so the next call searches and logs again.
    if (index < 0) index = _asset->FindControlSchemeIndex(name);
    if (index < 0) {
        // Only a hand-edited description gets here; an empty scheme matches nothing.
        static const Engine::InputControlScheme none;
        Engine::Log::Error(std::string("The input actions have no control scheme ") + name);
        return none;
    }
    return _asset->controlSchemes()[static_cast<std::size_t>(index)];
}

std::vector<Engine::InputAction*> PlayerInputActions::actions() const {
    std::vector<Engine::InputAction*> out;
    // The order is Dude, AltDude, GameUI, and within each map the asset's own order.
    for (auto* map : {_dude, _altDude, _gameUI}) {
        for (auto& a : map->actions()) out.push_back(a.get());
    }
    return out;
}

bool PlayerInputActions::Contains(const Engine::InputAction& action) const {
    for (auto* a : actions()) {
        // Compares addresses, so an action of the same name from another asset does not match.
        if (a == &action) return true;
    }
    return false;
}

Engine::InputAction* PlayerInputActions::FindAction(const std::string& name, bool logIfNotFound) const {
    auto* a = _asset->FindAction(name);
    if (!a && logIfNotFound) Engine::Log::Error("No input action " + name + " in " + _asset->name());
    return a;
}

}  // namespace Tolvarin::Player::Inputs
