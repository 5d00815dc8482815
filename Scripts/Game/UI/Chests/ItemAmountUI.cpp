/*
 * Fills the labels and icon of one stack view and toggles its visibility.
 */
#include "Scripts/Game/UI/Chests/ItemAmountUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Tolvarin::Game::UI {

// Text is set before activation; a quantity of 5 reads x5. Name and icon keep their earlier
// values.
void ItemAmountUI::Show(int quantity) {
    if (_quantityLabel) _quantityLabel->SetText(Engine::FormatIndexed("x{0}", {std::to_string(quantity)}));
    gameObject()->SetActive(true);
}

void ItemAmountUI::Show(const std::string& name, Engine::SpritePtr icon, int quantity) {
    if (_nameLabel) _nameLabel->SetText(name);
    if (_icon) _icon->SetSprite(std::move(icon));
    Show(quantity);
}

void ItemAmountUI::Hide() { gameObject()->SetActive(false); }

}  // namespace Tolvarin::Game::UI
