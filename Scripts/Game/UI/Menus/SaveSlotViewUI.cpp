/*
 * Shows one creative world and turns its buttons into events for the owner; it neither loads nor
 * deletes anything itself. Show fills in the labels and picture and then activates the object,
 * which connects the buttons, and hiding it disconnects them. Deleting takes two clicks, the
 * second on a separate panel.
 */
#include "Scripts/Game/UI/Menus/SaveSlotViewUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"
#include "Scripts/Game/UI/Menus/BiomePicture.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::MainMenu {

using UI::UISound;
using UI::UISoundKind;

void SaveSlotViewUI::Show(const std::string& worldName, const Core::Worlds::Data::WorldBiomeData& biomeData) {
    // The name is typed by the player, so markup in it is escaped and shown as text.
    if (_nameLabel) _nameLabel->SetText(Engine::EscapeRichText(worldName));
    if (_biomeLabel) _biomeLabel->SetText(biomeData.Name());
    if (_backImage) _backImage->SetSprite(BiomePicture(biomeData));
    gameObject()->SetActive(true);
}

void SaveSlotViewUI::Hide() { gameObject()->SetActive(false); }

bool SaveSlotViewUI::IsShown() const { return gameObject()->activeSelf(); }

void SaveSlotViewUI::OnEnable() {
    // Closes a confirmation left open when the view was last hidden, so it does not greet the
    // player on the next world.
    if (_deletePanel) _deletePanel->SetActive(false);
    if (_closeButton) _close = _closeButton->onClick.Subscribe([this] {
        UISound::Play(UISoundKind::ButtonClick);
        Hide();
    });
    if (_playButton) _play = _playButton->onClick.Subscribe([this] {
        UISound::Play(UISoundKind::ButtonClick);
        OnPlayWorldEvent.Invoke();
    });
    if (_deleteButton) _delete = _deleteButton->onClick.Subscribe([this] {
        if (_deletePanel) _deletePanel->SetActive(true);
    });
    if (_noDeleteButton) _no = _noDeleteButton->onClick.Subscribe([this] {
        if (_deletePanel) _deletePanel->SetActive(false);
    });
    if (_yesDeleteButton) _yes = _yesDeleteButton->onClick.Subscribe([this] {
        // The event goes out while the view is still shown; hiding follows once the listeners have
        // run.
        OnDeleteWorldEvent.Invoke();
        Hide();
    });
}

void SaveSlotViewUI::OnDisable() {
    _close.Reset();
    _play.Reset();
    _delete.Reset();
    _yes.Reset();
    _no.Reset();
}

}  // namespace Tolvarin::Game::MainMenu
