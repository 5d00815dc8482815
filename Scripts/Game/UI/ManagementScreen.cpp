/*
 * Switches the inventory panel and its dimming overlay together and tells the inventory input to
 * open or close. The panel's active flag is the only record of being shown.
 */
#include "Scripts/Game/UI/ManagementScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Modules/Inventory/UI/DudeInventoryInputManager.h"
#include "Scripts/Core/Utils/CvnFade.h"

namespace Tolvarin::Game::UI {

void ManagementScreen::Show() {
    ViewContent(true);
    if (_inventoryInput) _inventoryInput->OpenInventoryIfNeeded();
}

void ManagementScreen::Hide() {
    ViewContent(false);
    if (_inventoryInput) _inventoryInput->CloseInventory();
}

bool ManagementScreen::IsShown() const { return _mainPanel && _mainPanel->activeSelf(); }

void ManagementScreen::ViewContent(bool isVisible) {
    // IsShown reads this flag back, so a screen without a main panel counts as hidden.
    if (_mainPanel) _mainPanel->SetActive(isVisible);
    SetOverlayStatus(isVisible);
}

void ManagementScreen::SetOverlayStatus(bool isVisible) {
    if (!_overlay) return;
    if (isVisible) {
        // The overlay was deactivated by the last hide, so it must be active again for the fade to
        // 0.85 to be seen.
        _overlay->gameObject()->SetActive(true);
        StartTask(Corvane::Tools::CvnFade::FadeCanvasGroup(_overlay, 0.2f, 0.85f, true));
        return;
    }
    // The fade back is started but the overlay goes at once, so no fade is seen.
    StartTask(Corvane::Tools::CvnFade::FadeCanvasGroup(_overlay, 0.2f, 0.0f, true));
    _overlay->gameObject()->SetActive(false);
}

}  // namespace Tolvarin::Game::UI
