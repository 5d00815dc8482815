/*
 * Picks a biome's picture, caching authored sprites by their relative path for the life of the
 * program.
 */
#include "Scripts/Game/UI/Menus/BiomePicture.h"

#include <filesystem>
#include <map>

#include "Engine/Platform/Files.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"

namespace Tolvarin::Game::MainMenu {

Engine::SpritePtr BiomePicture(const Core::Worlds::Data::WorldBiomeData& biome) {
    static std::map<std::string, Engine::SpritePtr> authored;
    if (!biome.Visual.empty()) {
        auto [it, added] = authored.try_emplace(biome.Visual);
        // A missing file leaves a null entry, so the disk is checked once per path and later calls
        // go straight to the block icon.
        if (added) {
            const std::string path = Engine::Paths::AssetsPath() + "/" + biome.Visual;
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec)) it->second = Engine::LoadSprite(path);
        }
        if (it->second) return it->second;
    }
    return DudeInventory::ItemIcon(biome.SurfaceBlockData);
}

}  // namespace Tolvarin::Game::MainMenu
