// The play screen's key legend for keyboard play: the keys of jump, the hand,
// interact and pause with what they do, in the selected language.
#pragma once

namespace Engine { class RectTransform; }
namespace Tolvarin::Player::Inputs { class PlayerInputActions; }

namespace Tolvarin::App {

// Built in the bottom-left corner of parent; hidden row by row for touch play.
Engine::RectTransform* CreatePlayKeyHints(Engine::RectTransform* parent, Player::Inputs::PlayerInputActions& actions);

}  // namespace Tolvarin::App
