// A pack's card: its name, chest picture, key price and every item it may give.
#pragma once

#include <functional>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Shop { struct ShopPackData; }

namespace Tolvarin::Game::UI {

class ItemAmountUI;

class SpecialPackViewUI : public Engine::Component {
public:
    Engine::Text* _nameLabel = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::RectTransform* _itemsParent = nullptr;
    std::function<ItemAmountUI*(Engine::RectTransform* parent)> _itemUiTemplate;
    Engine::Text* _keyCountLabel = nullptr;
    Engine::GameObject* _frame = nullptr;  // the highlight

    void Init(const Core::Shop::ShopPackData& pack);
    void ShowFrame(bool isVisible);
    bool FrameShown() const;
};

// "x{0}<sprite=0>": a key count with the key icon of the label's sprite set.
std::string KeyCountText(int keys);

}  // namespace Tolvarin::Game::UI
