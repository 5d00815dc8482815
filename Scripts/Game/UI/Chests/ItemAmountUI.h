// A small view of one stack: icon, name and "x{n}" (pack contents, opened chests,
// quest rewards).
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::UI {

class ItemAmountUI : public Engine::Component {
public:
    Engine::Image* _icon = nullptr;
    Engine::Text* _nameLabel = nullptr;
    Engine::Text* _quantityLabel = nullptr;  // optional

    void Show(int quantity);
    void Show(const std::string& name, Engine::SpritePtr icon, int quantity);
    void Hide();
};

}  // namespace Tolvarin::Game::UI
