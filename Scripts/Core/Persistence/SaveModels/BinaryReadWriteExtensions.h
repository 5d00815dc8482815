// The island and chunk file layouts: little-endian, 7-bit length-prefixed UTF-8
// strings, no header or counts; lists run to the end of the file. Readers bound every
// string and refuse a file cut inside an entry.
#pragma once

#include <string>

#include "Engine/Serialization/BinaryStream.h"
#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"

namespace Tolvarin::Core::Persistence::SaveModels {

class BinaryReadWriteExtensions {
public:
    static constexpr std::size_t MaxWorldNameBytes = 256;
    static constexpr std::size_t MaxAdditionalDataBytes = 64 * 1024;
    // Positions far outside any world box are damage; the bound leaves room for the
    // old-save repair's shift without overflow.
    static constexpr int MaxCoordinate = 1 << 20;
    static bool IsInBounds(int x, int y, int z) {
        auto in = [](int v) { return v >= -MaxCoordinate && v <= MaxCoordinate; };
        return in(x) && in(y) && in(z);
    }
    static constexpr std::size_t ChunkBlockBytes = 5;
    // Index plus one entry for every cell a 16-bit cell index can name.
    static constexpr std::size_t MaxChunkFileBytes = 2 + ChunkBlockBytes * 65536;

    static void WriteIsland(Engine::ByteWriter& writer, const IslandSaveModel& island);
    static bool ReadIsland(Engine::ByteReader& reader, IslandSaveModel& island, std::string& error);
    static void WriteChunk(Engine::ByteWriter& writer, const IslandChunkSaveModel& chunk);
    static void WriteChunkBlock(Engine::ByteWriter& writer, const IslandChunkBlockSaveModel& block);
    static bool ReadChunk(Engine::ByteReader& reader, IslandChunkSaveModel& chunk, std::string& error);
    static bool ReadChunkBlock(Engine::ByteReader& reader, IslandChunkBlockSaveModel& block);

    // Whether the island's texts fit the limits the reader enforces.
    static bool FitsLimits(const IslandSaveModel& island, std::string& error);
};

}  // namespace Tolvarin::Core::Persistence::SaveModels
