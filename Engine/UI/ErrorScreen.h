// The screen a run shows when the game cannot go on (a scene could not be built from
// its assets): a title and the error naming the file, over a dark panel in front of
// everything else, so a player sees why instead of a flat colour.
#pragma once

#include <string>

namespace Engine {

class Canvas;

Canvas* ShowErrorScreen(const std::string& title, const std::string& detail);

}  // namespace Engine
