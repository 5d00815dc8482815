// --island NAME: the survival island a run starts on, checked against the island
// catalogue before the game starts and handed to the survival world state when the
// hub is built.
#pragma once

#include <string>

namespace Tolvarin::App {

// False with a message listing the authored names when name is not one of them.
bool CheckIslandName(const std::string& assetsDir, const std::string& name, std::string& error);
void SetStartIsland(std::string name);
// Selects the start island once, on the first hub (later menus keep the player's choice).
void ApplyStartIsland();

}  // namespace Tolvarin::App
