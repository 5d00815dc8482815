// The icon sprite of an item definition, loaded from its "Icon" path once per item.
#pragma once

#include "Engine/UI/Sprite.h"

namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::DudeInventory {

// Null for no item or an icon that cannot be read (logged once per path).
Engine::SpritePtr ItemIcon(const Core::Items::ItemData* item);

}  // namespace Tolvarin::DudeInventory
