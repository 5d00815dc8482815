// One hand-designed survival island: its key and display name, where a first visit
// starts, its travel-map place, characters, enemy rules, placed things and designed
// chunks. Authored by the island tool (Tools/islandtool).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Characters/IslandCharacterSpawnData.h"
#include "Scripts/Core/GameEvents/GameEvents.h"
#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"
#include "Scripts/Core/Things/ThingSpawnData.h"
#include "Scripts/Core/Worlds/Data/IslandEnemySpawnData.h"
#include "Scripts/Core/Worlds/Data/TravelMapData.h"

namespace Tolvarin::Core::Worlds::Data {

class IslandData : public Engine::DataAsset {
public:
    std::string WorldName = "Island";
    GameEvents::LocalizedString LocalizedName;
    glm::vec3 InitialDudePosition{0.0f};
    Data::TravelMapData TravelMapData;
    std::vector<Characters::IslandCharacterSpawnData> Characters;
    std::vector<IslandEnemySpawnData> Enemies;
    std::vector<Things::ThingSpawnData> Things;
    // At most one record per chunk index: the merge with saved chunks keys them by index.
    std::vector<Persistence::SaveModels::IslandChunkSaveModel> Chunks;

    // Authoring: drops chunk records without blocks; returns how many went.
    int RemoveEmptyChunks();

    // The display name, or empty when the island has none.
    std::string DisplayName() const;

    void Read(const Engine::AssetReader& reader) override;

    // The designed chunks live beside the asset in a binary file ("ChunksFile", below
    // the Data folder): per chunk its uint16 index, a uint32 block count, then each
    // block as in a chunk file (uint16 cell index, uint8 orientation, uint16 id), LE.
    // Small test islands may list them inline instead ("Chunks": index and a flat list
    // of cell, orientation, id triples).
    static std::vector<std::uint8_t> WriteChunksFile(const std::vector<Persistence::SaveModels::IslandChunkSaveModel>& chunks);
    static bool ReadChunksFile(const std::vector<std::uint8_t>& bytes,
                               std::vector<Persistence::SaveModels::IslandChunkSaveModel>& chunks, std::string& error);

    std::string ChunksFile;

private:
    void ReadInlineChunks(const Engine::AssetReader& reader);
};

}  // namespace Tolvarin::Core::Worlds::Data
