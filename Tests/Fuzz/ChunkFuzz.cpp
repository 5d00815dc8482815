// Chunk files: refused or read; what is read writes back the very bytes read.
#include "FuzzSupport.h"
#include "Scripts/Core/Persistence/SaveModels/BinaryReadWriteExtensions.h"

using namespace Tolvarin::Core::Persistence::SaveModels;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    Engine::ByteReader reader(Fuzz::Bytes(data, size));
    IslandChunkSaveModel chunk;
    std::string error;
    if (!BinaryReadWriteExtensions::ReadChunk(reader, chunk, error)) return 0;
    std::vector<std::uint8_t> out;
    Engine::ByteWriter w(out);
    BinaryReadWriteExtensions::WriteChunk(w, chunk);
    Fuzz::Require(out == std::vector<std::uint8_t>(data, data + size), "a chunk writes back the bytes it was read from");
    return 0;
}
