// The prompt of what the player aims at, such as "E: Sleep": shown while the aim
// rests on a thing or character that can be used, its text read every frame so it
// follows the thing's state.
#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class InputAction;
class Text;
}  // namespace Engine
namespace Tolvarin::Core { class IInteractable; }
namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Game::Things {

class ThingInteractUI : public Engine::Component {
public:
    // Editor-set.
    Engine::GameObject* _content = nullptr;
    Engine::Text* _buttonLabel = nullptr;
    // The interact action whose key leads the prompt; found through the router when left empty.
    const Engine::InputAction* _interactAction = nullptr;

    void Init(Core::Players::IDudePlayer* player) { _player = player; }
    Core::IInteractable* Shown() const { return _interactable; }
    const std::string& ShownText() const { return _text; }

    void Awake() override;
    void Update() override;

private:
    void SetShown(bool shown);

    Core::IInteractable* _interactable = nullptr;
    Core::Players::IDudePlayer* _player = nullptr;
    std::string _text;
};

}  // namespace Tolvarin::Game::Things
