/*
 * Shows one boat upgrade step and passes the player's press on. Init keeps a copy of the model in
 * _upgradeModel and redraws the texts, icons, item rows and button from it. A press tests that
 * stored copy and raises OnUpgradeEvent; nothing is spent here, and the panel changes only when a
 * caller runs Init with a new model. Button listeners are added in OnEnable and removed in
 * OnDisable.
 */
#include "Scripts/Game/UI/Travel/BoatUpgradeUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"
#include "Scripts/Game/UI/UISound.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game::UI {

namespace {

Engine::SpritePtr LevelIcon(const Core::Things::ThingUpgradeData& level) {
    UISpriteStyle style;
    style.Path = level.Icon;
    return UIStyleData::Sprite(style);
}

}  // namespace

void BoatUpgradeUI::OnEnable() {
    if (_interactButton) _upgradeListener = _interactButton->onClick.AddListener([this] { PressUpgrade(); });
    if (_closeButton)
        _closeListener = _closeButton->onClick.AddListener([this] {
            UISound::Play(UISoundKind::ButtonClick);
            Hide();
        });
}

void BoatUpgradeUI::OnDisable() {
    if (_interactButton) _interactButton->onClick.RemoveListener(_upgradeListener);
    if (_closeButton) _closeButton->onClick.RemoveListener(_closeListener);
}

void BoatUpgradeUI::PressUpgrade() {
    if (!_upgradeModel) return;
    // Tested again although Init already greys the button out, because PressUpgrade is public and
    // can be reached without the button.
    if (!_upgradeModel->CanUpgrade()) {
        UISound::Play(UISoundKind::ClickError);
        return;
    }
    // Subscribers spend and re-initialise this panel: hand them a copy, not the member they replace.
    const Core::Things::ThingUpgradeModel model = *_upgradeModel;
    OnUpgradeEvent.Invoke(model);
}

void BoatUpgradeUI::Init(const Core::Things::ThingUpgradeModel& model) {
    _upgradeModel = model;
    if (const auto* current = model.CurrentUpgrade) {
        if (_nameLabel) _nameLabel->SetText(current->Name());
        if (_descriptionLabel) _descriptionLabel->SetText(current->Description());
    }
    // The from and to pair needs both levels; when either is null, these four widgets keep what
    // they last showed.
    if (model.CurrentUpgrade && model.UpgradeTo) {
        if (_upgradeFromLabel) _upgradeFromLabel->SetText(model.CurrentUpgrade->Name());
        if (_upgradeFromIcon) _upgradeFromIcon->SetSprite(LevelIcon(*model.CurrentUpgrade));
        if (_upgradeToLabel) _upgradeToLabel->SetText(model.UpgradeTo->Name());
        if (_upgradeToIcon) _upgradeToIcon->SetSprite(LevelIcon(*model.UpgradeTo));
    }
    if (_questItemsHolder) {
        Engine::Transform& rows = _questItemsHolder->transform();
        // Init can run more than once in a frame, and rows dropped by the earlier run are still
        // children then; the active check passes over them.
        for (int i = rows.childCount() - 1; i >= 0; --i) {
            Engine::GameObject* row = rows.GetChild(i)->gameObject();
            // Out of the layout at once; destroyed at the end of the frame (once).
            if (!row->activeSelf()) continue;
            row->SetActive(false);
            Engine::Destroy(row);
        }
        if (_questItemUITemplate)
            for (const auto& item : model.Items) _questItemUITemplate(_questItemsHolder, item);
    }
    if (_interactButton) _interactButton->SetInteractable(model.CanUpgrade());
}

void BoatUpgradeUI::Show() {
    // Show relies on an earlier Init for its content and hides _onScreenBtn, while ShowAlone fills
    // the panel itself and turns that control on.
    if (_onScreenBtn) _onScreenBtn->SetActive(false);
    gameObject()->SetActive(true);
}

void BoatUpgradeUI::ShowAlone(const Core::Things::ThingUpgradeModel& model) {
    Init(model);
    gameObject()->SetActive(true);
    if (_onScreenBtn) _onScreenBtn->SetActive(true);
}

void BoatUpgradeUI::Hide() { gameObject()->SetActive(false); }

bool BoatUpgradeUI::IsShown() const { return gameObject()->activeSelf(); }

bool BoatUpgradeUI::IsUpgradeLive() const { return _interactButton && _interactButton->interactable(); }

}  // namespace Tolvarin::Game::UI
