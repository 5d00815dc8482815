#include "Modules/Inventory/UI/ItemIcons.h"

#include <map>
#include <string>

#include "Engine/Platform/Files.h"
#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::DudeInventory {

Engine::SpritePtr ItemIcon(const Core::Items::ItemData* item) {
    if (!item || item->Icon.empty()) return nullptr;
    // Failed loads are kept as null too, so a missing file is reported once.
    static std::map<std::string, Engine::SpritePtr> cache;
    auto it = cache.find(item->Icon);
    if (it == cache.end()) it = cache.emplace(item->Icon, Engine::LoadSprite(Engine::Paths::AssetsPath() + "/" + item->Icon)).first;
    return it->second;
}

}  // namespace Tolvarin::DudeInventory
