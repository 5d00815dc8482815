// Pieces every world scene shares: the chunk materials over the block atlas, and
// the sun and sky.
#pragma once

#include <memory>
#include <vector>

namespace Engine { class Material; }

namespace Tolvarin::App {

std::vector<std::shared_ptr<Engine::Material>> ChunkMaterials();
void AddSkyAndSun();

}  // namespace Tolvarin::App
