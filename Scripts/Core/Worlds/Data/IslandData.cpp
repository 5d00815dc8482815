/*
 * Loads an authored island, whose chunks come either from a separate binary file or from a list
 * inside the asset. Both ways fill the same chunk models and hold them to the same rules: no chunk
 * index twice and orientations from 0 to 3. WriteChunksFile produces the bytes that ReadChunksFile
 * takes, so a change of layout must be made in both.
 */
#include "Scripts/Core/Worlds/Data/IslandData.h"

#include <algorithm>
#include <set>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Platform/Files.h"
#include "Engine/Serialization/BinaryStream.h"

namespace Tolvarin::Core::Worlds::Data {

using Persistence::SaveModels::IslandChunkBlockSaveModel;
using Persistence::SaveModels::IslandChunkSaveModel;

ENGINE_REGISTER_ASSET(IslandData);

// Counts first, because the number is logged and returned after the chunks are gone. The log line
// appears for a count of 0 as well.
int IslandData::RemoveEmptyChunks() {
    const auto empty = [](const IslandChunkSaveModel& chunk) { return chunk.Blocks.empty(); };
    const int dropped = static_cast<int>(std::count_if(Chunks.begin(), Chunks.end(), empty));
    Engine::Log::Warning(Engine::Format("Empty chunks count: {0}!", dropped));
    if (dropped > 0) Chunks.erase(std::remove_if(Chunks.begin(), Chunks.end(), empty), Chunks.end());
    return dropped;
}

std::string IslandData::DisplayName() const { return LocalizedName.IsEmpty() ? std::string() : LocalizedName.GetLocalizedString(); }

void IslandData::Read(const Engine::AssetReader& r) {
    r.Optional("WorldName", WorldName);
    r.Optional("LocalizedName", LocalizedName);
    r.Field("InitialDudePosition", InitialDudePosition);
    r.Optional("TravelMapData", TravelMapData);
    r.Optional("Characters", Characters);
    r.Optional("Enemies", Enemies);
    r.Optional("Things", Things);

    r.Optional("ChunksFile", ChunksFile);
    // Cleared so that reading again does not append to earlier chunks. When both sources are
    // given, ChunksFile is used and the inline list is ignored.
    Chunks.clear();
    if (!ChunksFile.empty()) {
        std::string normalized;
        auto* assets = Engine::AssetDatabase::Current();
        // The code below uses assets and the normalized path unchecked, so it depends on Fail not
        // returning.
        if (!assets || !Engine::AssetDatabase::TryNormalizePath(ChunksFile, normalized))
            r.Fail("ChunksFile", "must be a path inside the Data folder");
        std::vector<std::uint8_t> bytes;
        std::string error;
        // The chunks are parsed only if the file could be read, so error holds the message of the
        // step that failed.
        if (!Engine::Files::ReadAll(assets->dataRoot() / normalized, bytes, &error) || !ReadChunksFile(bytes, Chunks, error))
            r.Fail("ChunksFile", normalized + ": " + error);
    } else if (r.Has("Chunks")) {
        ReadInlineChunks(r);
    }
}

void IslandData::ReadInlineChunks(const Engine::AssetReader& r) {
    const nlohmann::json& list = r.json().at("Chunks");
    if (!list.is_array()) r.Fail("Chunks", "expected a list");
    std::set<int> seen;
    Chunks.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = "Chunks[" + std::to_string(i) + "]";
        const nlohmann::json& entry = list[i];
        if (!entry.is_object() || !entry.contains("Index") || !entry.contains("Blocks"))
            r.Fail(where, "expected an object with Index and Blocks");
        const nlohmann::json& index = entry.at("Index");
        const nlohmann::json& blocks = entry.at("Blocks");
        // Negative numbers and fractions are no unsigned numbers and are refused. The limit is
        // tested at 64 bits, before the narrowing below, where 70000 would wrap to 4464.
        if (!index.is_number_unsigned() || index.get<std::uint64_t>() > 0xFFFF) r.Fail(where + ".Index", "expected a chunk index 0..65535");
        if (!seen.insert(index.get<int>()).second) r.Fail(where + ".Index", "repeats another chunk's index");
        // Blocks is one flat list: [5, 2, 17] is a single block in cell 5 with orientation 2 and
        // id 17. The multiple of three guarantees that b + 1 and b + 2 exist in the loop.
        if (!blocks.is_array() || blocks.size() % 3 != 0) r.Fail(where + ".Blocks", "expected triples of block index, orientation, id");
        IslandChunkSaveModel chunk;
        chunk.Index = static_cast<std::uint16_t>(index.get<int>());
        chunk.Blocks.reserve(blocks.size() / 3);
        for (std::size_t b = 0; b < blocks.size(); b += 3) {
            const auto& cell = blocks[b];
            const auto& orientation = blocks[b + 1];
            const auto& id = blocks[b + 2];
            if (!cell.is_number_unsigned() || cell.get<std::uint64_t>() > 0xFFFF || !orientation.is_number_unsigned() ||
                orientation.get<std::uint64_t>() > 3 || !id.is_number_unsigned() || id.get<std::uint64_t>() > 0xFFFF)
                r.Fail(where + ".Blocks[" + std::to_string(b) + "]", "is not a block index, an orientation 0..3 and a block id");
            chunk.Blocks.emplace_back(static_cast<std::uint16_t>(cell.get<int>()), static_cast<std::uint8_t>(orientation.get<int>()),
                                      static_cast<std::uint16_t>(id.get<int>()));
        }
        Chunks.push_back(std::move(chunk));
    }
}

// Each chunk is a header of 6 bytes (index, block count) followed by 5 bytes for each block, so
// one with two blocks takes 16. No chunk count is stored: the end of the bytes ends the list.
std::vector<std::uint8_t> IslandData::WriteChunksFile(const std::vector<IslandChunkSaveModel>& chunks) {
    std::vector<std::uint8_t> bytes;
    Engine::ByteWriter writer(bytes);
    for (const auto& chunk : chunks) {
        writer.Write<std::uint16_t>(chunk.Index);
        writer.Write<std::uint32_t>(static_cast<std::uint32_t>(chunk.Blocks.size()));
        for (const IslandChunkBlockSaveModel& b : chunk.Blocks) {
            writer.Write<std::uint16_t>(b.BlockIndex);
            writer.Write<std::uint8_t>(b.Orientation);
            writer.Write<std::uint16_t>(b.BlockId);
        }
    }
    return bytes;
}

// On failure, chunks still holds those read before the damage, so use it only when the result is
// true. Empty input is valid and gives no chunks.
bool IslandData::ReadChunksFile(const std::vector<std::uint8_t>& bytes, std::vector<IslandChunkSaveModel>& chunks, std::string& error) {
    // Index 2, orientation 1 and id 2 bytes, as WriteChunksFile lays them out.
    constexpr std::size_t BlockBytes = 5;
    chunks.clear();
    std::set<std::uint16_t> seen;
    Engine::ByteReader reader(bytes);
    while (!reader.AtEnd()) {
        IslandChunkSaveModel chunk;
        std::uint32_t count = 0;
        if (!reader.Read(chunk.Index) || !reader.Read(count)) {
            error = "cut off inside a chunk header";
            return false;
        }
        // A chunk holds at most 65536 cells; more blocks than bytes left is damage.
        if (count > 65536 || count * BlockBytes > reader.Remaining()) {
            error = "chunk " + std::to_string(chunk.Index) + " claims more blocks than it holds";
            return false;
        }
        if (!seen.insert(chunk.Index).second) {
            error = "chunk " + std::to_string(chunk.Index) + " appears twice";
            return false;
        }
        chunk.Blocks.resize(count);
        for (auto& b : chunk.Blocks) {
            // These reads go unchecked because the size test above has already made sure of the
            // bytes for all blocks.
            reader.Read(b.BlockIndex);
            reader.Read(b.Orientation);
            reader.Read(b.BlockId);
            if (b.Orientation > 3) {
                error = "chunk " + std::to_string(chunk.Index) + " has an orientation above 3";
                return false;
            }
        }
        chunks.push_back(std::move(chunk));
    }
    return true;
}

}  // namespace Tolvarin::Core::Worlds::Data
