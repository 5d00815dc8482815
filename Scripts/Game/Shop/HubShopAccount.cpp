#include "Scripts/Game/Shop/HubShopAccount.h"

#include "Scripts/Game/Shop/IShopAccount.h"

namespace Tolvarin::Game::Shop {

// The account service joins here once the hub builds it.
IShopAccount* HubShopAccount() { return nullptr; }

}  // namespace Tolvarin::Game::Shop
