// What the block and item visuals share: the block geometry settings and the
// materials of the atlas, the cracks and the overlays.
#pragma once

#include <memory>

namespace Engine { class Material; }
namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }

namespace Tolvarin::Core::Worlds::Visuals {

inline constexpr const char* BlockSettingsPath = "Items/WorldBlockSettings.json";

// The hub's block settings; without a hub (tools, bare test scenes) the shipped file,
// or the built-in ones when it cannot be read (logged once).
const Blocks::WorldBlockSettingsData& BlockSettings();

// Lit surface over the block atlas, as the chunks draw it.
std::shared_ptr<Engine::Material> CreateAtlasMaterial();
// The crack overlay; the stages set its textures.
std::shared_ptr<Engine::Material> CreateCrackMaterial();
// A thin dark frame around the aimed cell.
std::shared_ptr<Engine::Material> CreateOutlineMaterial();
// A faint light pass over an item (pickers, previews).
std::shared_ptr<Engine::Material> CreateGlowMaterial();

}  // namespace Tolvarin::Core::Worlds::Visuals
