// The shop's pictures: the coin and key of the price labels (one sheet, coin and
// key side by side), the large coin of the coin popup, the two boost icons and the
// infinity mark of an unlimited boost.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Iso.h"

namespace Icons {

// Every shop picture with its file name under Assets/UI/Shop/.
std::vector<std::pair<std::string, Image>> PaintShopIcons();

}  // namespace Icons
