// One pack of the creative pack list: its card and a claim button.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Shop { struct ShopPackData; }

namespace Tolvarin::Game::UI {

class SpecialPackViewUI;

class ShopSpecialPackUI : public Engine::Component {
public:
    Engine::Event<const Core::Shop::ShopPackData*> OnClaimPackEvent;

    SpecialPackViewUI* _view = nullptr;
    Engine::Button* _claimBtn = nullptr;
    Engine::Text* _keyCountLabel = nullptr;

    void Init(const Core::Shop::ShopPackData* pack);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Core::Shop::ShopPackData* _pack = nullptr;
    Engine::Subscription _claim;
};

}  // namespace Tolvarin::Game::UI
