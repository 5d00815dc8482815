#include "Scripts/Game/UI/Menus/SaveSlotItemUI.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Utils/DateTimeHelper.h"

namespace Tolvarin::Game::MainMenu {

void SaveSlotItemUI::Init(const Core::Persistence::CreativeSlotSaveModel& saveSlot) {
    SaveModel = saveSlot;
    _hasSlot = true;
    WriteLabels();
}

void SaveSlotItemUI::WriteLabels() {
    // The name is the player's own text: shown as typed, never as markup.
    if (_nameLabel) _nameLabel->SetText(Engine::EscapeRichText(SaveModel.WorldName));
    if (_lastPlayedLabel)
        _lastPlayedLabel->SetText(Core::Utils::DateTimeHelper::FormatDateTimeFromTimestampSeconds(SaveModel.LastPlayedTimestamp, true));
}

void SaveSlotItemUI::OnEnable() {
    if (_selectButton) _click = _selectButton->onClick.Subscribe([this] { OnSelectEvent.Invoke(this); });
    // The date follows the language chosen since.
    if (_hasSlot) WriteLabels();
}

void SaveSlotItemUI::OnDisable() { _click.Reset(); }

}  // namespace Tolvarin::Game::MainMenu
