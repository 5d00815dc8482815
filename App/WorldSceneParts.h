// Pieces every world scene shares: the chunk materials over the block atlas.
#pragma once

#include <memory>
#include <vector>

namespace Engine { class Material; }

namespace Tolvarin::App {

std::vector<std::shared_ptr<Engine::Material>> ChunkMaterials();

}  // namespace Tolvarin::App
