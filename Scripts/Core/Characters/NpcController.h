// Stands an island's characters at their designed cells, facing as designed.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Scripts/Core/Characters/IslandCharacterSpawnData.h"

namespace Tolvarin::Core::Characters {

class CharacterEntity;

class NpcController : public Engine::Component {
public:
    // Editor-set: the character template's name.
    std::string _characterTemplate = "IslandCharacter";

    // Replaces every character with those of spawns; a slot without a character is logged and skipped.
    std::vector<CharacterEntity*> Generate(const std::vector<IslandCharacterSpawnData>& spawns);
    void Clear();
};

}  // namespace Tolvarin::Core::Characters
