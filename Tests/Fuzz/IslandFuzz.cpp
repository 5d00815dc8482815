// Island files: refused or read with positions inside the bound; what is read writes
// bytes that read back to the same island.
#include "FuzzSupport.h"
#include "Scripts/Core/Persistence/SaveModels/BinaryReadWriteExtensions.h"

using namespace Tolvarin::Core::Persistence::SaveModels;

namespace {

std::vector<std::uint8_t> Write(const IslandSaveModel& island) {
    std::vector<std::uint8_t> out;
    Engine::ByteWriter w(out);
    BinaryReadWriteExtensions::WriteIsland(w, island);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    Engine::ByteReader reader(Fuzz::Bytes(data, size));
    IslandSaveModel island;
    std::string error;
    if (!BinaryReadWriteExtensions::ReadIsland(reader, island, error)) return 0;
    Fuzz::Require(BinaryReadWriteExtensions::FitsLimits(island, error), "an island read fits the writer's limits");
    std::vector<std::uint8_t> first = Write(island);
    Engine::ByteReader again(first);
    IslandSaveModel back;
    Fuzz::Require(BinaryReadWriteExtensions::ReadIsland(again, back, error), "a written island reads back");
    Fuzz::Require(Write(back) == first, "load then save keeps the bytes");
    return 0;
}
