/*
 * Builds cards for the packs the claimer offers and turns a card's claim event into a claim on
 * that claimer. HandleClaim takes one of two paths: a refusal plays an error sound and passes out
 * a localized message, while a success keeps the items in a chest model and notifies the unlock
 * event. Init must run first, since later claims use the pointer it stores.
 */
#include "Scripts/Game/UI/Chests/UniquePackListUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Packs/IPackClaimer.h"
#include "Scripts/Core/Things/Chests/ChestModel.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/Chests/ShopSpecialPackUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

// Defined here rather than in the header, which only declares ChestModel: destroying the
// unique_ptr needs the complete type.
UniquePackListUI::UniquePackListUI() = default;
UniquePackListUI::~UniquePackListUI() = default;

void UniquePackListUI::Init(Core::Shop::IPackClaimer* boostSystem) {
    _boostSystem = boostSystem;
    _claims.clear();
    _packUiItems.clear();
    if (!boostSystem || !_packUiTemplate) return;
    for (const Core::Shop::ShopPackData& pack : boostSystem->GetPacks()) {
        ShopSpecialPackUI* view = _packUiTemplate(Engine::RectTransform::Of(gameObject()));
        if (!view) continue;
        view->Init(&pack);
        _claims.push_back(view->OnClaimPackEvent.Subscribe([this](const Core::Shop::ShopPackData* p) { HandleClaim(p); }));
        _packUiItems.push_back(view);
    }
}

void UniquePackListUI::OnDestroy() { _claims.clear(); }

void UniquePackListUI::HandleClaim(const Core::Shop::ShopPackData* pack) {
    if (!_boostSystem || !pack) return;
    std::vector<Core::ItemAmount> items;
    if (!_boostSystem->TryClaimPack(*pack, items)) {
        UISound::Play(UISoundKind::ClickError);
        if (_resultStatusUI) _resultStatusUI(_claimPackFailMessage.GetLocalizedString());
        return;
    }
    UISound::Play(UISoundKind::RewardEarned);
    // The popup presents the stacks already in the inventory; it lives while it shows.
    _claimed = std::make_unique<Core::Things::ChestModel>(std::move(items), pack->DisplayName(), pack->ChestIcon, pack->Index);
    // Listeners get a raw pointer; the chest stays owned here and is freed when the next
    // successful claim replaces it.
    if (auto* events = GameHub::FindEvents(); events && events->SpecialChestUnlockEvent)
        events->SpecialChestUnlockEvent->Notify(_claimed.get());
}

}  // namespace Tolvarin::Game::UI
