/*
 * Lists the creative save slots as rows and turns clicks into play and delete requests. Start
 * counts the slots and builds the rows; selecting a row remembers it and fills the detail view,
 * whose buttons then act on that remembered row. The slot count is kept here and drives both the
 * label and the add button. Button and form subscriptions live from OnEnable to OnDisable, while
 * row subscriptions last as long as the list.
 */
#include "Scripts/Game/UI/Menus/CreativeModeMenuUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Worlds/CreativeWorldStateSystem.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/UI/Menus/SaveSlotCreateUI.h"
#include "Scripts/Game/UI/Menus/SaveSlotItemUI.h"
#include "Scripts/Game/UI/Menus/SaveSlotViewUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::MainMenu {

using Core::Persistence::CreativeSlotSaveModel;
using UI::UISound;
using UI::UISoundKind;

void CreativeModeMenuUI::Show() { gameObject()->SetActive(true); }
void CreativeModeMenuUI::Hide() { gameObject()->SetActive(false); }
bool CreativeModeMenuUI::IsShown() const { return gameObject()->activeSelf(); }

// The settings decide first, then the world state. With neither the limit is 0, and since 0 < 0 is
// false the add button stays disabled.
int CreativeModeMenuUI::Limit() const {
    if (_worldSettings) return _worldSettings->MaxSaveSlotsCount;
    return _worldState ? _worldState->MaxSaveSlotsCount() : 0;
}

void CreativeModeMenuUI::Start() {
    _saveSlotsCount = _worldState ? static_cast<int>(_worldState->GetSaveSlots().size()) : 0;
    RefreshCount();
    RebuildRows();
}

void CreativeModeMenuUI::OnEnable() {
    if (_closeCreativeMenuButton) _close = _closeCreativeMenuButton->onClick.Subscribe([this] {
        UISound::Play(UISoundKind::ButtonClick);
        Hide();
    });
    if (_addCreativeWorldButton) _add = _addCreativeWorldButton->onClick.Subscribe([this] { OpenCreate(); });
    if (_viewUI) {
        _viewPlay = _viewUI->OnPlayWorldEvent.Subscribe([this] { PlaySelected(); });
        _viewDelete = _viewUI->OnDeleteWorldEvent.Subscribe([this] { DeleteSelected(); });
    }
    if (_createUI)
        _create = _createUI->OnCreateWorldEvent.Subscribe(
            [this](const std::string& name, Core::Worlds::Data::WorldBiomeType biome) { CreateWorld(name, biome); });
}

void CreativeModeMenuUI::OnDisable() {
    _close.Reset();
    _add.Reset();
    _viewPlay.Reset();
    _viewDelete.Reset();
    _create.Reset();
}

// Row subscriptions are dropped here and not in OnDisable, because rows are built once in Start
// and must still answer after the menu is hidden and shown again.
void CreativeModeMenuUI::OnDestroy() { _rowSelects.clear(); }

void CreativeModeMenuUI::RefreshCount() {
    const int limit = Limit();
    if (_slotsCountLabel) _slotsCountLabel->SetText(Engine::Format("{0}/{1}", _saveSlotsCount, limit));
    // With a limit of 5, four slots show 4/5 and leave the button on; the fifth turns it off.
    if (_addCreativeWorldButton) _addCreativeWorldButton->SetInteractable(_saveSlotsCount < limit);
}

std::vector<SaveSlotItemUI*> CreativeModeMenuUI::Rows() const { return _rows; }

void CreativeModeMenuUI::RebuildRows() {
    // The subscriptions and row pointers go before the row objects are destroyed, so neither
    // outlives what it refers to.
    _rowSelects.clear();
    _rows.clear();
    if (_saveSlotsParent) {
        // Only children that carry a SaveSlotItemUI are removed; other objects under the parent
        // stay.
        for (Engine::Transform* child : _saveSlotsParent->transform().children())
            if (child->gameObject()->GetComponent<SaveSlotItemUI>()) Engine::Destroy(child->gameObject());
    }
    // Tested after the clearing, so a missing template or world state leaves an empty list instead
    // of old rows.
    if (!_saveSlotsParent || !_saveSlotItemTemplate || !_worldState) return;
    for (const CreativeSlotSaveModel& slot : _worldState->GetSaveSlots()) {
        SaveSlotItemUI* row = _saveSlotItemTemplate(_saveSlotsParent);
        // A template that yields no row skips that slot on screen, though the slot is still in the
        // count.
        if (!row) continue;
        row->Init(slot);
        _rows.push_back(row);
        _rowSelects.push_back(row->OnSelectEvent.Subscribe([this](SaveSlotItemUI* selected) { Select(selected); }));
    }
}

void CreativeModeMenuUI::Select(SaveSlotItemUI* row) {
    UISound::Play(UISoundKind::ButtonClick);
    // Remembered before the biome check, so play and delete work on this row even if its details
    // cannot be shown.
    _seletectedSaveSlotUi = row;
    const auto* biomes = _worldSettings ? _worldSettings->AllBiomes() : nullptr;
    if (!_viewUI || !biomes || biomes->Biomes.empty()) return;
    _viewUI->Show(row->SaveModel.WorldName, biomes->FindBiomeByType(row->SaveModel.BiomeTypeNumber));
}

void CreativeModeMenuUI::PlaySelected() {
    if (_seletectedSaveSlotUi) OnPlayCreativeModeEvent.Invoke(_seletectedSaveSlotUi->SaveModel);
}

void CreativeModeMenuUI::DeleteSelected() {
    if (!_seletectedSaveSlotUi) return;
    // Copied, because the row that holds the model is destroyed before the event passes the slot
    // on.
    const CreativeSlotSaveModel slot = _seletectedSaveSlotUi->SaveModel;
    std::erase(_rows, _seletectedSaveSlotUi);
    Engine::Destroy(_seletectedSaveSlotUi->gameObject());
    // Cleared so that a second delete or a play does nothing until another row is chosen.
    _seletectedSaveSlotUi = nullptr;
    OnDeleteCreativeSaveEvent.Invoke(slot);
    // The count is lowered by hand, not read again from the world state, so it does not depend on
    // when the listener removes the save.
    --_saveSlotsCount;
    RefreshCount();
}

void CreativeModeMenuUI::OpenCreate() {
    // A click while the form is open is ignored, without a sound.
    if (!_createUI || _createUI->IsShown()) return;
    UISound::Play(UISoundKind::ButtonClick);
    if (_viewUI) _viewUI->Hide();
    _createUI->Show();
}

void CreativeModeMenuUI::CreateWorld(const std::string& name, Core::Worlds::Data::WorldBiomeType biome) {
    // An absent world state gives the same empty result as a full slot list, so both end in the
    // error below.
    auto slot = _worldState ? _worldState->CreateNewSaveSlot(name, static_cast<int>(biome)) : std::nullopt;
    if (!slot) {
        // Every number is taken: say so instead of reusing another world's files.
        UISound::Play(UISoundKind::ClickError);
        if (_createUI) _createUI->ShowError(Engine::LocalizedString("Menus", "menus.create.full").GetLocalizedString());
        return;
    }
    // A new world is played at once through the same event as an existing one.
    OnPlayCreativeModeEvent.Invoke(*slot);
}

}  // namespace Tolvarin::Game::MainMenu
