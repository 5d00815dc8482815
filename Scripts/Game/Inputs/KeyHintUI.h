// A hint that names the key bound to one action ("F" for the hand, "Leertaste" for
// jump in German), shown only for keyboard play and refreshed when the input device
// or the language changes.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Game/Hub/IGameInputSystem.h"

namespace Engine {
class GameObject;
class InputAction;
class Text;
}  // namespace Engine

namespace Tolvarin::Game {

class KeyHintUI : public Engine::Component {
public:
    const Engine::InputAction* _inputAction = nullptr;
    Engine::GameObject* _content = nullptr;
    Engine::Text* _hintLabel = nullptr;

    const std::string& HintText() const { return _hintText; }
    void Refresh();
    // The first binding's control without the device, in the selected language ("key.<control>"
    // of the string table when it has one); none unless the type is Keyboard.
    static bool TryGetHintText(const Engine::InputAction& action, Core::GameInputType type, std::string& text);

    void Start() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override {
        _deviceChanged.Reset();
        _localeChanged.Reset();
    }

private:
    std::string _hintText;
    Engine::Subscription _deviceChanged;
    Engine::Subscription _localeChanged;
};

}  // namespace Tolvarin::Game
