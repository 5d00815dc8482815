// A placed chest: 20 stacks kept in its saved text, shown beside the inventory when
// the player opens it (the lid opens while it shows), and dropped when it is broken.
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Things/ThingBase.h"

namespace Engine { class Animator; }
namespace Tolvarin::Core::Things { class ChestModel; }

namespace Tolvarin::Game::Things {

class ChestThing : public Core::Things::ThingBase {
public:
    static constexpr const char* ANIM_PARAM_IS_OPENED = "isOpened";

    // Editor-set.
    Engine::Animator* _animator = nullptr;
    int _slotsCount = 20;

    ChestThing();
    ~ChestThing() override;

    // Null before initialisation.
    Core::Things::ChestModel* Model() const { return _model.get(); }

    void AfterInit() override;
    void Interact() override;
    std::string GetAdditionalData() const override;
    // Drops every stack, one above the other, then removes the chest.
    void DestroyItem() override;

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<Core::Things::ChestModel> _model;
    Engine::Subscription _close;
};

}  // namespace Tolvarin::Game::Things
