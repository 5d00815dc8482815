// Base of the simple screens that open and close by two buttons elsewhere in the UI;
// a screen is open exactly while its canvas is enabled.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Button;
class Canvas;
}  // namespace Engine

namespace Tolvarin::Game::UI {

class DefaultScreen : public Engine::Component {
public:
    Engine::Canvas* _canvas = nullptr;
    Engine::Button* _openButton = nullptr;
    Engine::Button* _closeButton = nullptr;

    bool IsOpen() const;
    virtual void Open();
    virtual void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _open, _close;
};

}  // namespace Tolvarin::Game::UI
