// Slides a panel from its resting (hidden) place to a visible one and back.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Tween/Ease.h"

namespace Engine { class RectTransform; }

namespace Tolvarin::Game::UI::Effects {

// Set the panel, direction and offset before Awake, which reads them once; changing them later
// doesn't move the two end positions.
class PopInOutEffectUI : public Engine::Component {
public:
    Engine::RectTransform* _panelRect = nullptr;
    glm::vec3 _direction{0.0f, 1.0f, 0.0f};
    // Multiplied by the direction component by component. Left at zero, the hidden and visible
    // places coincide and the panel doesn't move.
    glm::vec3 _offset{0.0f};
    Engine::Ease _easeIn = Engine::Ease::Linear;
    float _popInDuration = 2.0f;
    Engine::Ease _easeOut = Engine::Ease::Linear;
    float _popOutDuration = 1.5f;

    void PlayPopInOutEffect(float stayDuration, std::function<void()> callback);
    void PlayPopInEffect();
    void PlayPopOutEffect(std::function<void()> callback);
    // Passes an empty callback, so nothing runs at the end.
    void DebugPopOut() { PlayPopOutEffect({}); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    glm::vec3 _toVisiblePosition{0.0f}, _toHiddenPosition{0.0f};
};

}  // namespace Tolvarin::Game::UI::Effects
