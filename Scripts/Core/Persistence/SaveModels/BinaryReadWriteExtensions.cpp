/*
 * Converts island and chunk records to and from bytes. Each writer has a reader that takes the
 * fields in the same order and widths, because nothing in the file names or counts them; a change
 * on one side needs the same change on the other. ReadIsland and ReadChunk fill a local record and
 * move it to the caller only at the end, so a failed read leaves the caller's object as it was.
 * FitsLimits repeats the island reader's checks and belongs before WriteIsland, which does no
 * checking itself.
 */
#include "Scripts/Core/Persistence/SaveModels/BinaryReadWriteExtensions.h"

namespace Tolvarin::Core::Persistence::SaveModels {

// Chunks and ReplacesAllChunks are not written here; chunks go out separately through WriteChunk.
void BinaryReadWriteExtensions::WriteIsland(Engine::ByteWriter& writer, const IslandSaveModel& island) {
    writer.WriteString(island.WorldName);
    // The explicit std::int32_t fixes each coordinate at four bytes, whatever the width of int.
    writer.Write<std::int32_t>(island.DudePositionX);
    writer.Write<std::int32_t>(island.DudePositionY);
    writer.Write<std::int32_t>(island.DudePositionZ);
    for (const IslandThingSaveModel& t : island.Things) {
        // No type is stated here, so the width follows the field. A thing takes 2 + 12 + 1 + 1 =
        // 16 bytes plus its string.
        writer.Write(t.ThingId);
        writer.Write<std::int32_t>(t.GridPositionX);
        writer.Write<std::int32_t>(t.GridPositionY);
        writer.Write<std::int32_t>(t.GridPositionZ);
        writer.Write(t.Orientation);
        writer.Write(t.Status);
        writer.WriteString(t.AdditionalData);
    }
}

bool BinaryReadWriteExtensions::ReadIsland(Engine::ByteReader& reader, IslandSaveModel& island, std::string& error) {
    std::string name, problem;
    std::int32_t x, y, z;
    if (!reader.ReadString(name, MaxWorldNameBytes, &problem)) {
        error = "world name: " + problem;
        return false;
    }
    if (!reader.Read(x) || !reader.Read(y) || !reader.Read(z)) {
        error = "the file ends inside the player position";
        return false;
    }
    // The limits are inclusive: 1048576 passes on any axis and 1048577 is refused.
    if (!IsInBounds(x, y, z)) {
        error = "the player position lies outside any world";
        return false;
    }
    IslandSaveModel result(std::move(name), x, y, z, {});
    while (!reader.AtEnd()) {
        IslandThingSaveModel t;
        if (!reader.Read(t.ThingId) || !reader.Read(t.GridPositionX) || !reader.Read(t.GridPositionY) ||
            !reader.Read(t.GridPositionZ) || !reader.Read(t.Orientation) || !reader.Read(t.Status)) {
            // The count of finished things serves as a zero-based number, so a cut in the third
            // entry reports thing 2.
            error = "the file ends inside thing " + std::to_string(result.Things.size());
            return false;
        }
        if (!IsInBounds(t.GridPositionX, t.GridPositionY, t.GridPositionZ)) {
            error = "thing " + std::to_string(result.Things.size()) + " lies outside any world";
            return false;
        }
        if (!reader.ReadString(t.AdditionalData, MaxAdditionalDataBytes, &problem)) {
            error = "thing " + std::to_string(result.Things.size()) + " data: " + problem;
            return false;
        }
        result.Things.push_back(std::move(t));
    }
    island = std::move(result);
    return true;
}

void BinaryReadWriteExtensions::WriteChunk(Engine::ByteWriter& writer, const IslandChunkSaveModel& chunk) {
    writer.Write(chunk.Index);
    for (const IslandChunkBlockSaveModel& b : chunk.Blocks) WriteChunkBlock(writer, b);
}

void BinaryReadWriteExtensions::WriteChunkBlock(Engine::ByteWriter& writer, const IslandChunkBlockSaveModel& block) {
    // These are 2 + 1 + 2 bytes and must add up to ChunkBlockBytes, on which the size limit and
    // the reserve in ReadChunk depend.
    writer.Write(block.BlockIndex);
    writer.Write(block.Orientation);
    writer.Write(block.BlockId);
}

bool BinaryReadWriteExtensions::ReadChunk(Engine::ByteReader& reader, IslandChunkSaveModel& chunk, std::string& error) {
    // Tested before anything is reserved, which caps the reserve below at 65536 blocks: the limit
    // is 2 + 5 * 65536 = 327682 bytes.
    if (reader.Length() > MaxChunkFileBytes) {
        error = "larger than any chunk (" + std::to_string(reader.Length()) + " bytes)";
        return false;
    }
    IslandChunkSaveModel result;
    if (!reader.Read(result.Index)) {
        error = "the file ends inside the chunk index";
        return false;
    }
    // A 12-byte file has 10 bytes left after the index, which makes 2 blocks. With 13 bytes the
    // division still gives 2, and the leftover byte makes the third block read fail.
    result.Blocks.reserve(reader.Remaining() / ChunkBlockBytes);
    while (!reader.AtEnd()) {
        IslandChunkBlockSaveModel b;
        if (!ReadChunkBlock(reader, b)) {
            error = "the file ends inside block " + std::to_string(result.Blocks.size());
            return false;
        }
        result.Blocks.push_back(b);
    }
    chunk = std::move(result);
    return true;
}

bool BinaryReadWriteExtensions::ReadChunkBlock(Engine::ByteReader& reader, IslandChunkBlockSaveModel& block) {
    // Reading stops at the first failure and can leave the block partly filled; ReadChunk then
    // drops it.
    return reader.Read(block.BlockIndex) && reader.Read(block.Orientation) && reader.Read(block.BlockId);
}

bool BinaryReadWriteExtensions::FitsLimits(const IslandSaveModel& island, std::string& error) {
    // Sizes as written: text that is not UTF-8 is repaired on the way out and may grow.
    auto written = [](const std::string& s) { return Engine::ByteReader::IsValidUtf8(s) ? s.size() : Engine::RepairUtf8(s).size(); };
    if (written(island.WorldName) > MaxWorldNameBytes) {
        error = "the world name is longer than " + std::to_string(MaxWorldNameBytes) + " bytes";
        return false;
    }
    if (!IsInBounds(island.DudePositionX, island.DudePositionY, island.DudePositionZ)) {
        error = "the player position lies outside any world";
        return false;
    }
    for (const IslandThingSaveModel& t : island.Things) {
        if (!IsInBounds(t.GridPositionX, t.GridPositionY, t.GridPositionZ)) {
            error = "thing " + std::to_string(t.ThingId) + " lies outside any world";
            return false;
        }
        if (written(t.AdditionalData) > MaxAdditionalDataBytes) {
            error = "thing " + std::to_string(t.ThingId) + " holds more than 64 KiB of data";
            return false;
        }
    }
    return true;
}

}  // namespace Tolvarin::Core::Persistence::SaveModels
