// Opens and closes the player's inventory screen: tells the displays (and every
// listener of the named events "inventoryOpens" and "inventoryCloses").
#pragma once

#include "Engine/Core/Component.h"

namespace Engine { class CanvasGroup; }
namespace Corvane::Stockroom { class InventoryDisplay; }

namespace Tolvarin::DudeInventory {

class DudeInventoryInputManager : public Engine::Component {
public:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Corvane::Stockroom::InventoryDisplay* _targetInventoryDisplay = nullptr;

    bool IsOpen() const { return _isOpen; }
    void OpenInventoryIfNeeded();
    void CloseInventory();

private:
    bool _isOpen = false;
};

}  // namespace Tolvarin::DudeInventory
