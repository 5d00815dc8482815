// The scripted crafting session of scene 2 that the headless and the window runs
// share: with the equipment session's quick bar (a log, an axe, a workbench), the
// player puts the log on the ground ahead and digs it back with the axe, opens the
// inventory (I), crafts the log into planks and the planks into a second workbench
// with the panel's rows and button.
#pragma once

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <nlohmann/json.hpp>

#include "Game/EquipmentSession.h"

namespace TestSupport::CraftingSession {

// Where the script clicks in a 1280 x 720 window (bottom-left pixels): the first and
// second recipe rows and the craft button.
constexpr glm::vec2 FirstRow{1140.0f, 471.0f}, SecondRow{1140.0f, 399.0f}, CraftButton{1140.0f, 89.0f};

constexpr const char* ScriptAt1280 = R"(# walk forward, then look 45 degrees down at the ground ahead
1.5 key down w
2.0 key up w
2.5 mouse move 0 -450
# a tap puts the log from the first slot on the ground ahead; the axe digs it back
3.0 mouse down leftButton
3.05 mouse up leftButton
3.5 key down 2
3.55 key up 2
4.0 mouse down leftButton
5.0 mouse up leftButton
# I opens the inventory with the hands' crafting beside it: planks are the first row
6.8 key down i
6.85 key up i
7.2 mouse pos 1140 471
7.25 mouse down leftButton
7.3 mouse up leftButton
7.5 mouse pos 1140 89
7.55 mouse down leftButton
7.6 mouse up leftButton
# a second later the four planks are in: the workbench is the second craftable row
9.0 mouse pos 1140 399
9.05 mouse down leftButton
9.1 mouse up leftButton
9.3 mouse pos 1140 89
9.35 mouse down leftButton
9.4 mouse up leftButton
# two seconds later the workbench is in the inventory
12.0 quit
)";
// The script for a window of the given width (16:9): the clicks scale with it.
inline std::string Script(int width = 1280) {
    const float scale = static_cast<float>(width) / 1280.0f;
    std::string out, line;
    std::istringstream in(ScriptAt1280);
    while (std::getline(in, line)) {
        float t = 0.0f, x = 0.0f, y = 0.0f;
        if (std::sscanf(line.c_str(), "%f mouse pos %f %f", &t, &x, &y) == 3) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%g mouse pos %g %g", t, std::round(x * scale), std::round(y * scale));
            line = buffer;
        }
        out += line + "\n";
    }
    return out;
}

constexpr const char* FixedDt = "0.0166666667";
constexpr int FrameWorkbenchHalfway = 618;  // 10.3 s: the workbench's craft is half done
// How many of an inventory id the snapshot lists in one inventory.
inline int Count(const nlohmann::json& state, const char* inventory, const std::string& invId) {
    int n = 0;
    for (const auto& slot : state["inventories"][inventory])
        if (slot.is_object() && slot["item"] == invId) n += slot["quantity"].get<int>();
    return n;
}

}  // namespace TestSupport::CraftingSession
