// The chest panel beside the inventory: one slot per stored stack of the opened
// chest (both modes), and the key popup of a locked special chest (survival).
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Core::Things { class ChestModel; }

namespace Tolvarin::Game::UI {

class ChestDropSlotUI;
class KeyShopPopup;
class SpecialChestOpenPopup;

class ChestScreen : public Engine::Component {
public:
    KeyShopPopup* _keyShopPopup = nullptr;
    Engine::GameObject* _content = nullptr;
    Engine::Text* _nameLabel = nullptr;
    Engine::RectTransform* _slotsParent = nullptr;
    std::function<ChestDropSlotUI*(Engine::RectTransform* parent)> _slotUiTemplate;
    // When it opens the chest shown here, the stacks move into the inventory (what fits).
    SpecialChestOpenPopup* _openPopup = nullptr;

    void Init(Core::Players::IDudePlayer* player);
    void Show(Core::Things::ChestModel* chestModel);
    // Closes the held model once; hiding again does nothing more.
    void Hide();
    void ShowUnlockPopup(Core::Things::ChestModel* chestModel);
    bool IsOpen() const;
    Core::Things::ChestModel* Model() const { return _chestModel; }
    const std::vector<ChestDropSlotUI*>& Slots() const { return _slots; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RebuildSlots();
    void HandleKeyAdRequest();
    void TakeAll();

    Core::Players::IDudePlayer* _player = nullptr;
    Core::Things::ChestModel* _chestModel = nullptr;
    std::vector<ChestDropSlotUI*> _slots;
    Engine::Subscription _keyAdRequest, _opened, _report;
};

}  // namespace Tolvarin::Game::UI
