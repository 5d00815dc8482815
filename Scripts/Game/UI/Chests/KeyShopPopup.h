// The key popup of special chests: every pack with its key price and contents, the
// locked chest's pack framed, and a rewarded ad for a key.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine
namespace Tolvarin::Core::Shop { class AllPacksData; }

namespace Tolvarin::Game::UI {

class SpecialPackViewUI;

class KeyShopPopup : public Engine::Component {
public:
    Engine::Event<> OnKeyAdRequestEvent;

    Engine::Button* _closeBtn = nullptr;
    Engine::Button* _rewardAdButton = nullptr;
    Engine::RectTransform* _packsParent = nullptr;
    std::function<SpecialPackViewUI*(Engine::RectTransform* parent)> _packViewUiTemplate;

    void Init(const Core::Shop::AllPacksData* packsData);
    void Show();
    void Hide();
    // Shows the popup with the view at list position packIndex framed (none beyond the list).
    void ShowSelected(int packIndex);
    bool IsShown() const;
    const std::vector<SpecialPackViewUI*>& PackViews() const { return _packViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<SpecialPackViewUI*> _packViews;
    Engine::Subscription _close, _ad;
};

}  // namespace Tolvarin::Game::UI
