// The picture of a biome in the slot screens: its authored sprite, else the icon of
// its surface block (a grass, sand or snow cube reads as the biome).
#pragma once

#include "Engine/UI/Sprite.h"

namespace Tolvarin::Core::Worlds::Data { struct WorldBiomeData; }

namespace Tolvarin::Game::MainMenu {

Engine::SpritePtr BiomePicture(const Core::Worlds::Data::WorldBiomeData& biome);

}  // namespace Tolvarin::Game::MainMenu
