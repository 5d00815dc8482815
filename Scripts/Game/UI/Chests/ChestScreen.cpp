/*
 * Shows the stacks of one chest model as slots and moves them to the player when the opening popup
 * reports that chest opened. Show and Hide decide which model is held and when it is closed. Slots
 * point straight into the model's stored stacks, so they are rebuilt whenever the model is shown
 * or stacks are taken. A separate path shows the key popup and turns a finished rewarded ad into
 * account keys.
 */
#include "Scripts/Game/UI/Chests/ChestScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Accounts/AccountSystem.h"
#include "Scripts/Core/Ads/IAdPresenter.h"
#include "Scripts/Core/Ads/IAdsManager.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Things/Chests/ChestModel.h"
#include "Scripts/Core/Utils/MainThreadExecutor.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/Chests/ChestDropSlotUI.h"
#include "Scripts/Game/UI/Chests/ChestTransfer.h"
#include "Scripts/Game/UI/Chests/KeyShopPopup.h"
#include "Scripts/Game/UI/Chests/SpecialChestOpenPopup.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

void ChestScreen::Awake() {
    if (_content) _content->SetActive(false);
    if (_keyShopPopup) _keyShopPopup->Hide();
    // "chest": what the panel and its popups show.
    _report = Engine::StateReport::Add("chest", [this] {
        // Empty stacks are written as null rather than skipped, so array positions match the
        // chest's slots.
        nlohmann::json slots = nlohmann::json::array();
        if (_chestModel)
            for (const Core::ItemAmount& s : _chestModel->StoredItems)
                slots.push_back(s.IsEmpty() ? nlohmann::json() : nlohmann::json{{"id", s.Item->Id}, {"quantity", s.Quantity}});
        return nlohmann::json{{"open", IsOpen()},
                              {"title", _chestModel ? _chestModel->Description : std::string()},
                              {"pack", _chestModel ? _chestModel->PackIndex : 0},
                              {"slots", slots},
                              {"keyPopup", _keyShopPopup && _keyShopPopup->IsShown()},
                              {"openingPopup", _openPopup && _openPopup->IsShown()}};
    });
}

// The report and both event handlers capture this screen, so they must be released before it goes.
void ChestScreen::OnDestroy() {
    _report.Reset();
    _keyAdRequest.Reset();
    _opened.Reset();
}

void ChestScreen::Init(Core::Players::IDudePlayer* player) {
    _player = player;
    auto* hub = GameHub::One();
    if (_keyShopPopup) _keyShopPopup->Init(hub ? hub->AllPacksData : nullptr);
    if (_openPopup)
        _opened = _openPopup->OnOpenEvent.Subscribe([this](Core::Things::ChestModel* chest) {
            // The popup may open a chest that this panel does not hold; only the held one is
            // emptied here, which also ensures TakeAll has a model.
            if (chest && chest == _chestModel) TakeAll();
        });
}

void ChestScreen::TakeAll() {
    int moved = 0;
    // Each stack is reduced in place, and whatever finds no room stays in the chest.
    for (Core::ItemAmount& stored : _chestModel->StoredItems) moved += MoveStackToInventory(stored, _player);
    if (moved > 0) RebuildSlots();
}

bool ChestScreen::IsOpen() const { return _content && _content->activeSelf(); }

void ChestScreen::Show(Core::Things::ChestModel* chestModel) {
    // A special chest shows its model twice in a row; a different model closes the old one.
    if (_chestModel && _chestModel != chestModel) _chestModel->Close();
    _chestModel = chestModel;
    if (_content) _content->SetActive(true);
    if (_nameLabel) _nameLabel->SetText(chestModel ? chestModel->Description : std::string());
    // Runs for a repeated model too, so showing it again refreshes the slots. With a null model it
    // just removes them.
    RebuildSlots();
}

void ChestScreen::RebuildSlots() {
    for (ChestDropSlotUI* slot : _slots) {
        // Deactivated first, so the old slot leaves the screen at once, whenever Destroy removes
        // it.
        slot->gameObject()->SetActive(false);
        Engine::Destroy(slot->gameObject());
    }
    _slots.clear();
    if (!_chestModel || !_slotsParent || !_slotUiTemplate) return;
    // Iterates by reference because each slot keeps the address of its entry; a copy would lose
    // the edits made by drops.
    for (Core::ItemAmount& stored : _chestModel->StoredItems) {
        ChestDropSlotUI* slot = _slotUiTemplate(_slotsParent);
        if (!slot) continue;
        slot->gameObject()->SetName("ChestSlot " + std::to_string(_slots.size()));
        slot->Init(&stored, _player);
        _slots.push_back(slot);
    }
}

void ChestScreen::Hide() {
    if (_content) _content->SetActive(false);
    if (_keyShopPopup) _keyShopPopup->Hide();
    _keyAdRequest.Reset();
    // The held pointer is cleared before Close runs, so a Hide triggered from inside Close finds
    // no model and cannot close it twice.
    if (Core::Things::ChestModel* model = std::exchange(_chestModel, nullptr)) model->Close();
}

void ChestScreen::ShowUnlockPopup(Core::Things::ChestModel* chestModel) {
    if (!_keyShopPopup || !chestModel) return;
    _chestModel = chestModel;
    _keyShopPopup->ShowSelected(chestModel->PackIndex);
    _keyAdRequest = _keyShopPopup->OnKeyAdRequestEvent.Subscribe([this] { HandleKeyAdRequest(); });
}

void ChestScreen::HandleKeyAdRequest() {
    auto* hub = GameHub::One();
    if (!hub) return;
    // Neither callback captures this screen, so the reward still arrives if the panel is destroyed
    // during the ad. The hub is looked up again for the same reason.
    hub->Ads().ItemPackRewardedAd().TryShow([](bool isSuccess) {
        // The ads layer may answer from another thread.
        Vastel::Common::Threading::MainThreadExecutor::ExecuteInUpdate([isSuccess] {
            if (!isSuccess) return;
            Engine::Log::Info("Reward keys earned");
            UISound::Play(UISoundKind::RewardEarned);
            if (auto* h = GameHub::One(); h && h->Account()) h->Account()->GiveKeyAdReward();
        });
    });
}

}  // namespace Tolvarin::Game::UI
