// The result of one buy: its code and the message the shop shows for it. The
// success message takes the item's name as {0} and the quantity as {1}.
#pragma once

#include <string>

#include "Engine/Localization/LocalizedString.h"

namespace Tolvarin::Game::Shop {

enum class ShopItemBuyStatusCode { Success = 0, FullInventoryFail = 1, NoCoinsFail = 2 };

struct ShopItemBuyStatus {
    ShopItemBuyStatusCode Code = ShopItemBuyStatusCode::Success;
    Engine::LocalizedString MessageLocalized;

    std::string Message() const { return MessageLocalized.GetLocalizedString(); }
};

const char* ToString(ShopItemBuyStatusCode code);

}  // namespace Tolvarin::Game::Shop
