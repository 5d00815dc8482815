/*
 * Runs the opening of a chest from closed picture to flying items. Show resets the popup and lays
 * out the item views unseen; Open raises the event, reveals them and starts a timed task that
 * launches them one by one, fades the mask and hides the popup. The views are built in Show, so
 * subscribers may empty the chest's stacks during the event without changing what flies.
 */
#include "Scripts/Game/UI/Chests/SpecialChestOpenPopup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Packs/AllPacksData.h"
#include "Scripts/Core/Things/Chests/ChestModel.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/Chests/ChestOpenEffectUI.h"
#include "Scripts/Game/UI/Chests/ItemAmountUI.h"
#include "Scripts/Game/UI/Effects/FlyEffectUI.h"

namespace Tolvarin::Game::UI {

void SpecialChestOpenPopup::Show(Core::Things::ChestModel* chest) {
    _chest = chest;
    _opened = false;
    if (_mask) _mask->SetAlpha(1.0f);
    // The row is laid out now but stays transparent until Open.
    if (_itemsParent) _itemsParent->SetAlpha(0.0f);
    if (_openBtn) _openBtn->SetInteractable(true);
    if (_onScreenBtn) _onScreenBtn->SetEnabled(true);
    gameObject()->SetActive(true);
    auto* hub = GameHub::One();
    const Core::Shop::AllPacksData* packs = hub ? hub->AllPacksData : nullptr;
    if (_chestEffect) _chestEffect->Init(packs && chest ? packs->FindByIndex(chest->PackIndex) : nullptr);
    LayOutItems();
}

void SpecialChestOpenPopup::LayOutItems() {
    for (ItemAmountUI* view : _views) {
        view->gameObject()->SetActive(false);
        Engine::Destroy(view->gameObject());
    }
    _views.clear();
    _items.clear();
    if (!_chest || !_itemsParent || !_itemUiTemplate) return;
    std::vector<const Core::ItemAmount*> stacks;
    for (const auto& stored : _chest->StoredItems)
        if (!stored.IsEmpty()) stacks.push_back(&stored);
    if (stacks.empty()) return;
    // Centres the row on zero: at a spacing of 170, three stacks sit at -170, 0 and 170, two at
    // -85 and 85. The empty check above keeps the unsigned size minus one from wrapping.
    float x = -0.5f * _spawnOffset * static_cast<float>(stacks.size() - 1);
    auto* parent = Engine::RectTransform::Of(_itemsParent->gameObject());
    for (const Core::ItemAmount* stack : stacks) {
        ItemAmountUI* view = _itemUiTemplate(parent);
        if (!view) continue;
        view->Show(stack->Item->Description(), DudeInventory::ItemIcon(stack->Item), stack->Quantity);
        glm::vec3 p = view->transform().localPosition();
        view->transform().SetLocalPosition({x, p.y, p.z});
        if (auto* fly = view->GetComponent<Effects::FlyEffectUI>()) _items.push_back(fly);
        _views.push_back(view);
        x += _spawnOffset;
    }
}

void SpecialChestOpenPopup::OnEnable() {
    if (_openBtn) _open = _openBtn->onClick.Subscribe([this] { Open(); });
}

void SpecialChestOpenPopup::OnDisable() { _open.Reset(); }

bool SpecialChestOpenPopup::IsShown() const { return gameObject()->activeSelf(); }

void SpecialChestOpenPopup::Open() {
    if (!IsShown() || _opened) return;
    // Set before the event, so a second press or a call from a subscriber does not open the chest
    // again.
    _opened = true;
    OnOpenEvent.Invoke(_chest);
    if (_chestEffect) _chestEffect->Open();
    if (_openBtn) _openBtn->SetInteractable(false);
    if (_onScreenBtn) _onScreenBtn->SetEnabled(false);
    if (_itemsParent) _itemsParent->SetAlpha(1.0f);
    // With no fly effects there is nothing to wait for, and PlayItemsEffect reads the first
    // element of the list.
    if (_items.empty()) {
        Hide();
        return;
    }
    StartTask(PlayItemsEffect());
}

Engine::Task SpecialChestOpenPopup::PlayItemsEffect() {
    co_await Engine::WaitForSeconds{_chestEffect ? _chestEffect->OpenDuration() : 0.0f};
    // A local copy, because Hide clears the member list while this task may be suspended in the
    // loop.
    const std::vector<Effects::FlyEffectUI*> items = _items;
    // Budgets the first item's duration for each item, less the launch gaps. Three items of 1
    // second with gaps of 0.5 leave 3 - 1.5 = 1.5 seconds to wait after the loop.
    float total = items.front()->TotalDuration() * static_cast<float>(items.size());
    for (Effects::FlyEffectUI* fly : items) {
        fly->Play(_inventoryIconPosition);
        total -= _itemSpawnDuration;
        co_await Engine::WaitForSeconds{_itemSpawnDuration};
    }
    if (_mask) {
        Engine::CanvasGroup* mask = _mask;
        // The fade runs alongside the remaining wait, and its callback holds the mask rather than
        // this popup.
        Engine::Tweens::Fade(mask, 0.0f, 1.5f)->OnComplete([mask] { mask->SetAlpha(0.0f); });
    }
    // Gaps longer than an item's duration make the rest negative, hence the floor at zero.
    co_await Engine::WaitForSeconds{std::max(0.0f, total)};
    Hide();
}

void SpecialChestOpenPopup::Hide() {
    gameObject()->SetActive(false);
    if (_itemsParent) _itemsParent->SetAlpha(0.0f);
    // The fly effects destroy their views when they stop.
    _items.clear();
    _views.clear();
}

}  // namespace Tolvarin::Game::UI
