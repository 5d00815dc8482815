/*
 * Drives the form for a new creative world. Each time it is enabled it starts afresh with a
 * suggested name, no error and the first biome; choosing another biome renews the picture and,
 * until the player types, the name. Submit checks both inputs and passes them to the listeners of
 * OnCreateWorldEvent. The _submitted flag and the play button lock together, and ShowError
 * releases both, whether the refusal comes from the form or from a listener.
 */
#include "Scripts/Game/UI/Menus/SaveSlotCreateUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Scripts/Game/Menus/WorldNameRules.h"
#include "Scripts/Game/UI/Menus/BiomePicture.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::MainMenu {

using Menus::WorldNameError;
using Menus::WorldNameRules;
using UI::UISound;
using UI::UISoundKind;

namespace {

// For messages without arguments; the two length errors below build their text directly because
// they insert the limits.
std::string MenuText(const char* key) { return Engine::LocalizedString("Menus", key).GetLocalizedString(); }

}  // namespace

bool SaveSlotCreateUI::IsShown() const { return gameObject()->activeSelf(); }
void SaveSlotCreateUI::Show() { gameObject()->SetActive(true); }
void SaveSlotCreateUI::Hide() { gameObject()->SetActive(false); }

std::string SaveSlotCreateUI::SuggestedName(const Core::Worlds::Data::WorldBiomeData& biome) const {
    const std::string base = _defaultName.GetLocalizedString();
    // Brackets and space add 3 characters: with the default limit of 20, a base of 9 and a biome
    // name of 9 give 21, so the base is used alone.
    std::string name = base + " (" + biome.Name() + ")";
    // A suggestion must itself be a name the form accepts.
    if (WorldNameRules::Check(name, _nameInputLengthRange) != WorldNameError::None) name = base;
    return name;
}

void SaveSlotCreateUI::OnEnable() {
    // Cleared before FillDropdown runs, since SelectBiome writes a suggestion only while this is
    // false.
    _isNameChanged = false;
    _submitted = false;
    if (_playButton) _playButton->SetInteractable(true);
    if (_nameInput) {
        // Written without notifying, as are later suggestions: only an edit that raises
        // onValueChanged may mark the name as the player's own.
        if (_allBiomes && !_allBiomes->Biomes.empty()) _nameInput->SetTextWithoutNotify(SuggestedName(_allBiomes->Biomes.front()));
        _nameEdited = _nameInput->onValueChanged.Subscribe([this](const std::string&) { _isNameChanged = true; });
    }
    HideError();
    if (_closeButton) _close = _closeButton->onClick.Subscribe([this] {
        UISound::Play(UISoundKind::ButtonClick);
        Hide();
    });
    if (_playButton) _play = _playButton->onClick.Subscribe([this] { Submit(); });
    FillDropdown();
}

void SaveSlotCreateUI::OnDisable() {
    _nameEdited.Reset();
    _close.Reset();
    _play.Reset();
    _biomeChanged.Reset();
}

void SaveSlotCreateUI::FillDropdown() {
    // Drops the old handler while the options are replaced; it is subscribed again at the end,
    // after biome 0 has been selected directly.
    _biomeChanged.Reset();
    if (!_biomeDropdown || !_allBiomes) return;
    std::vector<Engine::Dropdown::OptionData> options;
    for (const auto& biome : _allBiomes->Biomes) options.push_back({biome.Name(), BiomePicture(biome)});
    _biomeDropdown->SetOptions(std::move(options));
    _biomeDropdown->SetValueWithoutNotify(0);
    // The dropdown was set silently, so the selection has to be made by hand. With an empty biome
    // list this logs the error and selects nothing.
    SelectBiome(0);
    _biomeChanged = _biomeDropdown->onValueChanged.Subscribe([this](int index) { SelectBiome(index); });
}

void SaveSlotCreateUI::SelectBiome(int index) {
    // An index outside the list keeps the previous selection, picture and name.
    if (!_allBiomes || index < 0 || index >= static_cast<int>(_allBiomes->Biomes.size())) {
        Engine::Log::Error(Engine::Format("Failed to set biome {0}", index));
        return;
    }
    // Points into the biome list itself, so the list must not be rebuilt while the form holds the
    // selection.
    _selectedBiome = &_allBiomes->Biomes[static_cast<std::size_t>(index)];
    if (_backImage) _backImage->SetSprite(BiomePicture(*_selectedBiome));
    if (!_isNameChanged && _nameInput) _nameInput->SetTextWithoutNotify(SuggestedName(*_selectedBiome));
}

void SaveSlotCreateUI::HideError() {
    if (_errorLabel) _errorLabel->SetText("");
    if (_errorPanel) _errorPanel->SetActive(false);
}

void SaveSlotCreateUI::ShowError(const std::string& message) {
    // Unlocks the form so the player can correct the input and submit again.
    _submitted = false;
    if (_playButton) _playButton->SetInteractable(true);
    if (_errorLabel) _errorLabel->SetText(message);
    if (_errorPanel) _errorPanel->SetActive(true);
}

void SaveSlotCreateUI::Submit() {
    // Guards calls that do not come through the disabled button.
    if (_submitted) return;
    const std::string name = _nameInput ? _nameInput->text() : std::string();
    std::string error;
    // A missing input field counts as an empty name and goes through the same check.
    switch (WorldNameRules::Check(name, _nameInputLengthRange)) {
        case WorldNameError::None: break;
        case WorldNameError::TooShort:
            error = Engine::LocalizedString("Menus", "menus.create.tooShort")
                        .GetLocalizedString(_nameInputLengthRange.Min, _nameInputLengthRange.Max);
            break;
        case WorldNameError::TooLong:
            error = Engine::LocalizedString("Menus", "menus.create.tooLong")
                        .GetLocalizedString(_nameInputLengthRange.Min, _nameInputLengthRange.Max);
            break;
        case WorldNameError::BadCharacter: error = MenuText("menus.create.badCharacter"); break;
    }
    // A name error takes precedence; only one message is shown at a time.
    if (error.empty() && !_selectedBiome) error = MenuText("menus.create.noBiome");
    if (!error.empty()) {
        UISound::Play(UISoundKind::ClickError);
        ShowError(error);
        return;
    }
    UISound::Play(UISoundKind::ButtonClick);
    HideError();
    // Locked until the menu leaves, or a refusal unlocks it.
    _submitted = true;
    if (_playButton) _playButton->SetInteractable(false);
    // Raised after the lock is set, because a listener may refuse at once through ShowError;
    // locking afterwards would undo that and leave the form stuck.
    OnCreateWorldEvent.Invoke(name, _selectedBiome->Type);
}

}  // namespace Tolvarin::Game::MainMenu
