// One tile of the shop view: the item's icon, name, quantity and price, bought with
// two taps (the first asks for confirmation; losing the selection forgets it).
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Scripts/Core/Worlds/Data/GameMode.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::Game::Shop {

class ShopItemUI : public Engine::Component, public Engine::IDeselectHandler {
public:
    Engine::Event<ShopItemUI*> OnBuyItemClickEvent;

    Engine::Button* _buyButton = nullptr;
    Engine::Text* _nameLabel = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _quantityLabel = nullptr;
    Engine::Text* _priceLabel = nullptr;
    Engine::GameObject* _buyConfirmVisual = nullptr;

    void Init(Core::Items::ItemData* data, Core::Worlds::Data::GameMode gameMode);
    Core::Items::ItemData* ItemData() const { return _itemData; }
    bool IsWaitingForConfirmation() const { return _isWaitingForConfirmation; }

    void OnDeselect(Engine::BaseEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBuyClick();
    void CancelConfirmation();

    Core::Items::ItemData* _itemData = nullptr;
    bool _isWaitingForConfirmation = false;
    int _listener = -1;
};

}  // namespace Tolvarin::Game::Shop
