// Builds the crafting screen in the screens' style, beside the inventory panel:
// station name and description, drop slots, the scrolling recipe rows, the craft
// button with its progress fill and a short crafted message.
#pragma once

namespace Engine { class RectTransform; }

namespace Tolvarin::Game::UI::Crafting {

class CraftUI;

// parent: the inventory screen's content (the panel shows and hides on its own).
CraftUI* CreateCraftPanel(Engine::RectTransform* parent);

}  // namespace Tolvarin::Game::UI::Crafting
