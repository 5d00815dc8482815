// The UI's part of the frame: at the start of each frame every open canvas is laid
// out and the event system takes its input (so the world's updates already know
// whether the UI took a click); at render the canvases are laid out again and drawn
// into one draw list, back to front by sort order, which the renderer's UI pass draws
// (without a renderer the list is still built at render, for tests).
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/DrawList.h"

namespace Engine {

class UISystem {
public:
    static std::uint64_t Register(Canvas* canvas);
    static void Unregister(Canvas* canvas);
    // Enabled canvases that draw on their own, back to front.
    static std::vector<Canvas*> DrawOrder();

    static void UpdateLayout();
    // Lays out and fills the frame's draw list.
    static const UIDrawList& BuildDrawList();
    static const UIDrawList& drawList();

    // Every graphic under the point, front first; the front one.
    static void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& out);
    static bool Raycast(glm::vec2 screenPoint, RaycastResult& front);

    // Hooks into the running runtime's frame (called by canvases and the event system).
    static void EnsureHooked();
};

}  // namespace Engine
