// The hub's account service as the shop's account; null while the hub has none.
#pragma once

namespace Tolvarin::Game::Shop {

class IShopAccount;

IShopAccount* HubShopAccount();

}  // namespace Tolvarin::Game::Shop
