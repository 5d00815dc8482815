// The crafting progress fill: from empty to full over the craft's time, then a callback.
#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Tween/Ease.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::UI::Effects {

class CraftExecutionEffectUI : public Engine::Component {
public:
    Engine::Image* _mask = nullptr;
    Engine::Text* _percentLabel = nullptr;
    Engine::Ease _ease = Engine::Ease::InOutSine;

    void Begin(float craftTime, std::function<void()> callback);

protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace Tolvarin::Game::UI::Effects
