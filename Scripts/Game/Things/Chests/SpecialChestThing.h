// A reward chest the world stands near the player at every load: 8 stacks rolled
// from the pack of its tier (its Status), opened once with the pack's keys, or
// asking for keys when the player has too few. Neither its unlock nor its stacks are saved.
#pragma once

#include <memory>
#include <string>

#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Things/ThingBase.h"

namespace Engine { class Animator; }
namespace Tolvarin::Core::Shop { struct ShopPackData; }
namespace Tolvarin::Core::Things { class ChestModel; }

namespace Tolvarin::Game::Things {

class SpecialChestThing : public Core::Things::ThingBase {
public:
    static constexpr const char* OPEN_TRIGGER_ANIM_PARAM = "Open";

    // Editor-set.
    Engine::Animator* _animator = nullptr;
    int _slotsCount = 8;
    Engine::LocalizedString _unlockChestText{"Account", "chest.unlock"};
    Engine::LocalizedString _getKeyText{"Account", "chest.get_keys"};

    SpecialChestThing();
    ~SpecialChestThing() override;

    Core::Things::ChestModel* Model() const { return _model.get(); }
    const Core::Shop::ShopPackData* Pack() const { return _pack; }
    bool IsUnlocked() const { return _isUnlocked; }
    int KeysCount() const;

    void AfterInit() override;
    // Locked: takes the pack's keys, or asks for them (and answers false).
    bool CanInteract() override;
    void Interact() override;
    std::string GetInteractText() override;

private:
    void RaiseOpenChest();

    const Core::Shop::ShopPackData* _pack = nullptr;
    std::unique_ptr<Core::Things::ChestModel> _model;
    bool _isUnlocked = false;
};

}  // namespace Tolvarin::Game::Things
