/*
 * Reads the authored biome catalogue and its nested noise, ore, flora and block design data, and
 * finds biomes by type number. Each Read fills its own struct, and content that later code could
 * not work with is reported through Fail. Once the biomes are read, OnEnable has to index them
 * before FindBiomeByType can tell the types apart.
 */
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::Worlds::Data {

ENGINE_REGISTER_ASSET(AllBiomesData);
ENGINE_REGISTER_ASSET(DesignBlockPresetData);

// Turns a block's offset from the anchor to the wanted orientation; height never changes. Offset
// (1, 2, 3) becomes (-1, 2, 3) for Back, (3, 2, -1) for Right and (3, 2, 1) for Left.
glm::ivec3 DesignBlockModel::GetOrientedPosition(Utils::GridOrientationType orientation) const {
    const glm::ivec3 p = Position;
    switch (orientation) {
        case Utils::GridOrientationType::Back: return {-p.x, p.y, p.z};
        case Utils::GridOrientationType::Right: return {p.z, p.y, -p.x};
        case Utils::GridOrientationType::Left: return {p.z, p.y, p.x};
        default: return p;
    }
}

void DesignBlockModel::Read(const Engine::AssetReader& r) {
    r.Field("Position", Position);
    r.Field("BlockData", BlockData);
}

void DesignBlockPresetData::Read(const Engine::AssetReader& r) {
    r.Optional("Name", Name);
    r.Optional("Icon", Icon);
    r.Field("Blocks", Blocks);
}

void NoiseSettingsData::Read(const Engine::AssetReader& r) {
    r.Optional("Octaves", Octaves);
    // Zero octaves would divide nothing by nothing.
    if (Octaves < 1) r.Fail("Octaves", "must be at least 1");
    r.Optional("Scale", Scale);
    r.Optional("Offset", Offset);
    r.Optional("Persistence", Persistence);
    r.Optional("RedistributionModifier", RedistributionModifier);
    r.Optional("Exponent", Exponent);
}

void OreLodeData::Read(const Engine::AssetReader& r) {
    r.Optional("Name", Name);
    r.Field("BlockData", BlockData);
    r.Field("HeightRange", HeightRange);
    r.Optional("Scale", Scale);
    r.Optional("Threshold", Threshold);
    r.Optional("NoiseOffset", NoiseOffset);
}

void BiomeFloraData::Read(const Engine::AssetReader& r) {
    r.Optional("Name", Name);
    r.Optional("Blocks", Blocks);
    r.Optional("Offset", Offset);
    r.Optional("ZoneScale", ZoneScale);
    r.Optional("ZoneThreshold", ZoneThreshold);
    r.Optional("PlacementScale", PlacementScale);
    r.Optional("PlacementThreshold", PlacementThreshold);
    r.Optional("Presets", Presets);
    // Either list may be empty, but not both.
    if (Blocks.empty() && Presets.empty()) r.Fail("Presets", "is empty and so is Blocks: the flora rule " + Name + " has nothing to place");
}

void WorldBiomeData::Read(const Engine::AssetReader& r) {
    r.Field("Type", Type);
    r.Optional("NameLocalized", NameLocalized);
    r.Optional("NoiseSettings", NoiseSettings);
    r.Optional("MinGroundHeight", MinGroundHeight);
    r.Optional("TerrainHeight", TerrainHeight);
    r.Optional("TerrainScale", TerrainScale);
    r.Field("BedrockBlockData", BedrockBlockData);
    r.Field("SubSurfaceBlockData", SubSurfaceBlockData);
    r.Field("SurfaceBlockData", SurfaceBlockData);
    r.Optional("Visual", Visual);
    r.Optional("Flora", Flora);
    r.Optional("Lodes", Lodes);
}

void AllBiomesData::Read(const Engine::AssetReader& r) {
    r.Optional("SeedRange", SeedRange);
    r.Field("Biomes", Biomes);
    if (Biomes.empty()) r.Fail("Biomes", "is empty: a biome catalogue needs at least one biome");
}

// The map points into Biomes, so run this again after the vector changes. emplace keeps the first
// entry, so of two biomes with one type the earlier is found.
void AllBiomesData::OnEnable() {
    _byType.clear();
    for (const auto& biome : Biomes) _byType.emplace(static_cast<int>(biome.Type), &biome);
}

// An unknown type falls back to the first biome, which needs a catalogue that is not empty; Read
// refuses an empty one. Before OnEnable has run, every type gives the first biome.
const WorldBiomeData& AllBiomesData::FindBiomeByType(int type) const {
    auto it = _byType.find(type);
    return it != _byType.end() ? *it->second : Biomes.front();
}

}  // namespace Tolvarin::Core::Worlds::Data
