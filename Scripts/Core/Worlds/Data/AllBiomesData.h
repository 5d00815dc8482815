// Authored biomes of creative terrain: height noise, the bedrock, sub-surface and
// surface blocks, ore lodes and flora rules, and the catalogue of biomes.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Utils/GridOrientationType.h"
#include "Scripts/Core/Utils/IntRange.h"
#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Worlds/Data/DesignBlockPresetData.h"

namespace Tolvarin::Core::Worlds::Data {

using Items::BlockData;

// FindBiomeByType compares these values as plain ints, so renumbering changes which biome a stored
// number finds.
enum class WorldBiomeType : int { Meadow = 0, Forest = 1, Mountains = 2, Desert = 3, SnowyPlains = 4 };

struct NoiseSettingsData {
    // At least 1; Read refuses less.
    int Octaves = 4;
    float Scale = 0.01f;
    glm::ivec2 Offset{0, 0};
    float Persistence = 0.5f;
    float RedistributionModifier = 1.2f;
    float Exponent = 5.0f;
    void Read(const Engine::AssetReader& r);
};

struct OreLodeData {
    std::string Name;
    // The member has the same name as its type, so the type is written with its namespace to keep
    // the two apart.
    Items::BlockData* BlockData = nullptr;
    Vastel::Common::Utils::IntRange HeightRange;  // exclusive at both ends
    float Scale = 0.1f;
    float Threshold = 0.5f;
    float NoiseOffset = 0.0f;
    void Read(const Engine::AssetReader& r);
};

struct BiomeFloraData {
    std::string Name = "Trees";
    // May be empty when Presets has entries; Read asks for at least one of the two lists.
    std::vector<BlockData*> Blocks;
    float Offset = 0.0f;
    float ZoneScale = 20.0f;
    float ZoneThreshold = 0.8f;
    float PlacementScale = 150.0f;
    float PlacementThreshold = 0.8f;
    std::vector<DesignBlockPresetData*> Presets;
    void Read(const Engine::AssetReader& r);
};

// Read asks for the type and the three ground blocks as fields; the rest is optional.
struct WorldBiomeData {
    WorldBiomeType Type = WorldBiomeType::Meadow;
    Engine::LocalizedString NameLocalized;
    NoiseSettingsData NoiseSettings;
    float MinGroundHeight = 2.0f;
    float TerrainHeight = 7.0f;
    float TerrainScale = 10.0f;
    BlockData* BedrockBlockData = nullptr;
    BlockData* SubSurfaceBlockData = nullptr;
    BlockData* SurfaceBlockData = nullptr;
    std::string Visual;  // sprite path
    std::vector<BiomeFloraData> Flora;
    std::vector<OreLodeData> Lodes;

    std::string Name() const { return NameLocalized.GetLocalizedString(); }
    void Read(const Engine::AssetReader& r);
};

class AllBiomesData : public Engine::DataAsset {
public:
    // CreateNewSaveSlot repeats these bounds for when there is no catalogue, so change both
    // together.
    Vastel::Common::Utils::IntRange SeedRange{0, 10000};
    std::vector<WorldBiomeData> Biomes;

    // The biome of that type, or the first biome.
    const WorldBiomeData& FindBiomeByType(int type) const;
    void Read(const Engine::AssetReader& r) override;
    void OnEnable() override;

private:
    // Points at elements of this object's Biomes. Growing the vector can move them, and a copied
    // catalogue would still point at the source's biomes until its own OnEnable runs.
    std::unordered_map<int, const WorldBiomeData*> _byType;
};

}  // namespace Tolvarin::Core::Worlds::Data
