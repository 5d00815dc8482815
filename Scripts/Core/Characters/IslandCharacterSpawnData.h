// Where an island's designer stands a character: its cell and facing. The
// character's definition joins with the island characters.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Utils/GridOrientationType.h"

namespace Tolvarin::Core::Characters {

class CharacterData;

struct IslandCharacterSpawnData {
    // NOTE: null until character definitions exist; the slot's cell is authored already.
    const Characters::CharacterData* CharacterData = nullptr;
    glm::ivec3 Position{0};
    Utils::GridOrientationType Orientation = Utils::GridOrientationType::Forward;

    void Read(const Engine::AssetReader& r) {
        r.Field("Position", Position);
        r.Optional("Orientation", Orientation);
    }
};

}  // namespace Tolvarin::Core::Characters
