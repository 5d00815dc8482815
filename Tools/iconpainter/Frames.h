// The screens' frame sprites (panels, slots, the selection marker, buttons, bars),
// the drop-zone symbols and the full-screen vignette, in one visual style.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Iso.h"

namespace Icons {

// Every frame sprite with its file name under Assets/UI/.
std::vector<std::pair<std::string, Image>> PaintFrames();

}  // namespace Icons
