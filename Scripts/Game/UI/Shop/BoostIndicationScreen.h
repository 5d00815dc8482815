// The boosts on the HUD: one indicator per boost laid over its touch control (the
// fly toggle, the hand), enlarged, following the on-screen layout as it changes.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizedString.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine
namespace Tolvarin::Game { class GameInputScreen; }
namespace Tolvarin::Game::UI { class ShopBuyResultStatusUI; }
namespace Tolvarin::Player::Inputs { class IInputUI; }

namespace Tolvarin::Game::Shop {

namespace Creative {
class BoostModel;
class CreativeBoostSystem;
}  // namespace Creative

class BoostIndicatorUI : public Engine::Component {
public:
    UI::ShopBuyResultStatusUI* _resultStatus = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Image* _fillImage = nullptr;
    Engine::LocalizedString _message;
    float _sizeMultiplier = 1.4f;

    void Init(const Creative::BoostModel* model);
    void SetTransform(Engine::RectTransform* other);
    const Creative::BoostModel* Model() const { return _boost; }

protected:
    void OnDisable() override;

private:
    const Creative::BoostModel* _boost = nullptr;
};

class BoostIndicationScreen : public Engine::Component {
public:
    GameInputScreen* _inputScreen = nullptr;
    BoostIndicatorUI* _flyBoostIndicator = nullptr;
    BoostIndicatorUI* _digBoostIndicator = nullptr;

    void Init(Creative::CreativeBoostSystem* boostSystem);

protected:
    void Awake() override;
    void OnDestroy() override { _inputChanged.Reset(); }

private:
    void HandleInputUIChanged(Player::Inputs::IInputUI* inputUi);
    Engine::Subscription _inputChanged;
};

}  // namespace Tolvarin::Game::Shop
