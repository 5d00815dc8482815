// Where an island's designer stands a character: who, the cell and the facing.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Characters/CharacterData.h"
#include "Scripts/Core/Utils/GridOrientationType.h"

namespace Tolvarin::Core::Characters {

struct IslandCharacterSpawnData {
    const Characters::CharacterData* CharacterData = nullptr;
    glm::ivec3 Position{0};
    Utils::GridOrientationType Orientation = Utils::GridOrientationType::Forward;

    void Read(const Engine::AssetReader& r) {
        r.Optional("CharacterData", CharacterData);
        r.Field("Position", Position);
        r.Optional("Orientation", Orientation);
    }
};

}  // namespace Tolvarin::Core::Characters
