/*
 * Fills a world description from one of three sources: a creative slot with its save, an island
 * with its save, or an island's design alone. The two save-based constructors go from the stored
 * cell to a position through SetSavedPosition, while the design-based one goes from the designed
 * position to its cell.
 */
#include "Scripts/Core/Worlds/WorldModel.h"

#include "Scripts/Core/Persistence/AllCreativeSlotsSaveModel.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/WorldGrid.h"

namespace Tolvarin::Core::Worlds {

using Persistence::SaveModels::IslandChunkSaveModel;
using Persistence::SaveModels::IslandSaveModel;
using Persistence::SaveModels::IslandThingSaveModel;

// Saved cell (3, 4, 5) puts the feet at (3.5, 4, 5.5). A saved cell of (0, 0, 0) counts as no
// stored position, so SetDudePosition can still replace it.
void WorldModel::SetSavedPosition(const IslandSaveModel& save) {
    DudeGridPosition = {save.DudePositionX, save.DudePositionY, save.DudePositionZ};
    DudePosition = CellFeet(DudeGridPosition);
}

// Characters and Enemies stay empty here, as neither the slot nor the save is asked for them.
WorldModel::WorldModel(const Persistence::CreativeSlotSaveModel& slot, const IslandSaveModel& save)
    : WorldName(slot.WorldName), DisplayName(slot.WorldName), Things(save.Things), Chunks(save.Chunks),
      TimeOfDay(slot.TimeOfDay), BiomeTypeNumber(slot.BiomeTypeNumber), Seed(slot.Seed) {
    SetSavedPosition(save);
}

// The chunks come from the argument and not from save.Chunks, while the things come from the save
// alone. Biome and seed keep their default 0.
WorldModel::WorldModel(const Data::IslandData& island, const IslandSaveModel& save, int timeOfDay,
                       std::vector<IslandChunkSaveModel> chunks)
    : WorldName(island.WorldName), DisplayName(island.DisplayName()), Characters(island.Characters),
      Enemies(island.Enemies), Things(save.Things), Chunks(std::move(chunks)), TimeOfDay(timeOfDay) {
    SetSavedPosition(save);
}

WorldModel::WorldModel(const Data::IslandData& island, int timeOfDay)
    : WorldName(island.WorldName), DisplayName(island.DisplayName()), DudePosition(island.InitialDudePosition),
      Characters(island.Characters), Enemies(island.Enemies), Things(ThingsFromDesign(island)), Chunks(island.Chunks),
      TimeOfDay(timeOfDay), DudeGridPosition(WorldGrid::FloorToCell(island.InitialDudePosition)) {}

std::vector<IslandThingSaveModel> WorldModel::ThingsFromDesign(const Data::IslandData& island) {
    std::vector<IslandThingSaveModel> things;
    things.reserve(island.Things.size());
    for (const auto& thing : island.Things) {
        // A thing without data has no id to record, so it is dropped and the result can be shorter
        // than the design's list.
        if (!thing.Data) continue;
        things.emplace_back(thing.Data->Id, thing.GridPosition.x, thing.GridPosition.y, thing.GridPosition.z,
                            static_cast<std::uint8_t>(thing.Orientation), thing.Status, thing.AdditionalData);
    }
    return things;
}

}  // namespace Tolvarin::Core::Worlds
