// The play screen's key legend for keyboard play: the keys of jump, the hand,
// interact and pause with what they do, in the selected language.
#pragma once

namespace Engine { class RectTransform; }

namespace Tolvarin::App {

// Built in the bottom-left corner of parent; its rows appear once the scene's game-state
// router has made the action maps, and hide for touch play.
Engine::RectTransform* CreatePlayKeyHints(Engine::RectTransform* parent);

}  // namespace Tolvarin::App
