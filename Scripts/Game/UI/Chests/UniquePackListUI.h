// The creative list of free packs: one card per pack; a claim rolls the pack into
// the inventory and shows the opening popup, or says the inventory is full.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizedString.h"

namespace Engine { class RectTransform; }
namespace Tolvarin::Core::Things { class ChestModel; }
namespace Tolvarin::Core::Shop {
class IPackClaimer;
struct ShopPackData;
}  // namespace Tolvarin::Core::Shop

namespace Tolvarin::Game::UI {

class ShopSpecialPackUI;

class UniquePackListUI : public Engine::Component {
public:
    // Shows a refusal to the player (the shop's result line); may be unset.
    std::function<void(const std::string& message)> _resultStatusUI;
    std::function<ShopSpecialPackUI*(Engine::RectTransform* parent)> _packUiTemplate;
    Engine::LocalizedString _claimPackFailMessage{"Account", "chest.claim_failed"};

    void Init(Core::Shop::IPackClaimer* boostSystem);
    const std::vector<ShopSpecialPackUI*>& PackViews() const { return _packUiItems; }

public:
    UniquePackListUI();
    ~UniquePackListUI() override;

protected:
    void OnDestroy() override;

private:
    void HandleClaim(const Core::Shop::ShopPackData* pack);

    Core::Shop::IPackClaimer* _boostSystem = nullptr;
    std::vector<ShopSpecialPackUI*> _packUiItems;
    std::vector<Engine::Subscription> _claims;
    // The last claim's chest, shown by the opening popup.
    std::unique_ptr<Core::Things::ChestModel> _claimed;
};

}  // namespace Tolvarin::Game::UI
