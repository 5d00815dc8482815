// The chest picture of the opening popup: the closed chest pops in and buzzes,
// then gives way to the open one.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tweens.h"

namespace Engine { class Image; }
namespace Tolvarin::Core::Shop { struct ShopPackData; }
namespace Tolvarin::Game::UI::Effects { class ShakeBuzzEffectUI; }

namespace Tolvarin::Game::UI {

class ChestOpenEffectUI : public Engine::Component {
public:
    Effects::ShakeBuzzEffectUI* _buzzEffect = nullptr;
    Engine::Image* _chestIcon = nullptr;
    Engine::Image* _openChestIcon = nullptr;
    Engine::TweenSettings _popInSettings{0.45f, Engine::Ease::OutBack};

    float OpenDuration() const { return _popInSettings.duration; }
    // pack null: the pictures stay as they are.
    void Init(const Core::Shop::ShopPackData* pack);
    void Open();

protected:
    void OnDisable() override;

private:
    void PopIn(Engine::Image* image);
};

}  // namespace Tolvarin::Game::UI
