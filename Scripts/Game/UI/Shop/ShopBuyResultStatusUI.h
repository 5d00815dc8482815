// The shared short toast: a success or failure text that fades in, stays and fades
// out. The shop screens, the boosts and the packs use it. A message asked for while
// the toast is inactive is dropped.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Task.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::UI {

class ShopBuyResultStatusUI : public Engine::Component {
public:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Text* _label = nullptr;
    float _fadeInDuration = 0.5f;
    float _fadeOutDuration = 0.5f;
    float _stayDuration = 2.0f;
    glm::vec4 _successColor{0.55f, 0.9f, 0.45f, 1.0f};
    glm::vec4 _failColor{0.95f, 0.4f, 0.32f, 1.0f};

    void ShowMessage(bool isSuccess, const std::string& message);
    void Hide();

    // The text shown last (kept after its fade, empty once hidden), for the snapshot.
    const std::string& ShownMessage() const { return _shown; }
    bool ShownSuccess() const { return _shownSuccess; }

protected:
    void OnEnable() override;
    void OnDisable() override { Hide(); }

private:
    Engine::Task Run();
    Engine::TaskHandle _effect{};
    std::string _shown;
    bool _shownSuccess = false;
};

}  // namespace Tolvarin::Game::UI
