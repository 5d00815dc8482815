/*
 * Turns the thing's status into a pack, rolls the stacks once at setup and keeps them behind a key
 * payment. AfterInit picks the pack and builds the model that the events later carry; CanInteract
 * takes the keys, and Interact only announces the open chest again. The unlocked flag lives on
 * this object, so after one payment neither the prompt nor the check asks for keys.
 */
#include "Scripts/Game/Things/Chests/SpecialChestThing.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Scripts/Core/Accounts/AccountSystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Packs/AllPacksData.h"
#include "Scripts/Core/Things/Chests/ChestModel.h"
#include "Scripts/Core/Things/IInteractableVisual.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::Things {

// Defined here because the unique_ptr member needs the complete ChestModel, which the header only
// forward-declares.
SpecialChestThing::SpecialChestThing() = default;
SpecialChestThing::~SpecialChestThing() = default;

int SpecialChestThing::KeysCount() const { return _pack ? _pack->KeysCount : 0; }

void SpecialChestThing::AfterInit() {
    auto* hub = GameHub::One();
    const Core::Shop::AllPacksData* packs = hub ? hub->AllPacksData : nullptr;
    // The status comes from the world: any byte finds a pack (the first one beyond the list).
    _pack = packs ? packs->FindByIndex(Status) : nullptr;
    if (!_pack) Engine::Log::Warning("Special chest " + gameObject()->name() + ": no item packs, so it holds nothing");
    // Clamped before the cast: a negative count would become a huge size.
    std::vector<Core::ItemAmount> slots(static_cast<std::size_t>(std::max(0, _slotsCount)));
    if (_pack) {
        const std::vector<Core::ItemAmount> rolled = _pack->GenerateRandomItems();
        // Stops at the shorter list: with 8 slots and 5 rolled stacks, slots 5 to 7 stay empty;
        // rolls past the last slot are dropped.
        for (std::size_t i = 0; i < slots.size() && i < rolled.size(); ++i) slots[i] = rolled[i];
    }
    _model = std::make_unique<Core::Things::ChestModel>(std::move(slots), _pack ? _pack->DisplayName() : std::string(),
                                                        _pack ? _pack->ChestIcon : std::string(), _pack ? _pack->Index : 0);
}

bool SpecialChestThing::CanInteract() {
    if (!_model) return false;
    if (!_isUnlocked) {
        auto* hub = GameHub::One();
        Core::Accounts::AccountSystem* account = hub ? hub->Account() : nullptr;
        // Not a pure query: the keys are taken inside this condition, so the flag set below is
        // what keeps a second call from charging again.
        if (!account || !account->TryRemoveKeys(KeysCount())) {
            if (auto* events = GameHub::FindEvents(); events && events->SpecialChestUnlockEvent)
                events->SpecialChestUnlockEvent->Notify(_model.get());
            return false;
        }
        _isUnlocked = true;
        _model->PlayOpening = true;
    }
    RaiseOpenChest();
    if (Visual()) Visual()->UpgradeVisual(nullptr);
    if (_animator) _animator->SetTrigger(OPEN_TRIGGER_ANIM_PARAM);
    return true;
}

void SpecialChestThing::Interact() {
    Engine::Log::Info("Interacted with special chest");
    RaiseOpenChest();
}

void SpecialChestThing::RaiseOpenChest() {
    if (auto* events = GameHub::FindEvents(); events && events->OpenChestEvent) events->OpenChestEvent->Notify(_model.get());
}

// HasKeys only looks; the price is taken in CanInteract. A price of 3 ends the prompt in "x3" and
// the sprite.
std::string SpecialChestThing::GetInteractText() {
    if (_isUnlocked) return ThingBase::GetInteractText();
    auto* hub = GameHub::One();
    const bool enough = hub && hub->Account() && hub->Account()->HasKeys(KeysCount());
    const Engine::LocalizedString& prompt = enough ? _unlockChestText : _getKeyText;
    return Engine::FormatIndexed("{0}  x{1}<sprite=0>", {prompt.GetLocalizedString(), std::to_string(KeysCount())});
}

}  // namespace Tolvarin::Game::Things
