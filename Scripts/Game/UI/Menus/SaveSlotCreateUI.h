// The new-world form of the creative slot browser: a name (suggested from the
// biome until the player edits it) and a biome; a valid submit raises
// OnCreateWorldEvent once and locks the form, so a double click makes one world.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Utils/IntRange.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"

namespace Engine {
class Button;
class Dropdown;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::MainMenu {

class SaveSlotCreateUI : public Engine::Component {
public:
    Engine::Event<const std::string&, Core::Worlds::Data::WorldBiomeType> OnCreateWorldEvent;

    const Core::Worlds::Data::AllBiomesData* _allBiomes = nullptr;
    Engine::InputField* _nameInput = nullptr;
    Engine::Dropdown* _biomeDropdown = nullptr;
    Engine::Image* _backImage = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::Button* _playButton = nullptr;
    Engine::GameObject* _errorPanel = nullptr;
    Engine::Text* _errorLabel = nullptr;
    Vastel::Common::Utils::IntRange _nameInputLengthRange{3, 20};
    Engine::LocalizedString _defaultName{"Menus", "menus.create.defaultName"};

    bool IsShown() const;
    void Show();
    void Hide();
    // Shows a refusal from outside the form (no free slot) and unlocks it.
    void ShowError(const std::string& message);
    // Selects biome i of the list; logs "Failed to set biome {0}" outside it.
    void SelectBiome(int index);
    // Validates and, when valid, raises OnCreateWorldEvent (see the header comment).
    void Submit();

    const Core::Worlds::Data::WorldBiomeData* SelectedBiome() const { return _selectedBiome; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillDropdown();
    std::string SuggestedName(const Core::Worlds::Data::WorldBiomeData& biome) const;
    void HideError();

    const Core::Worlds::Data::WorldBiomeData* _selectedBiome = nullptr;
    bool _isNameChanged = false;
    bool _submitted = false;
    Engine::Subscription _nameEdited, _close, _play, _biomeChanged;
};

}  // namespace Tolvarin::Game::MainMenu
