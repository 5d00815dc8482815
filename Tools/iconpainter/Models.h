// The looks of items that are not plain blocks: things as small box models, tools
// and food as pixel art. Each returns false for a name it does not know.
#pragma once

#include <string>

#include "Iso.h"

namespace Icons {

bool DrawThing(Image& image, const std::string& name, const Atlas& atlas);
bool DrawSprite(Image& image, const std::string& name);

}  // namespace Icons
