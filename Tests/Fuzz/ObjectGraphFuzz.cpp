// Object-graph save records: any bytes are refused or read; a record read back from
// what was written from it writes the same bytes again.
#include "FuzzSupport.h"
#include "Scripts/Core/Persistence/SaveRecordMaps.h"

namespace {

template <class T>
void Check(std::span<const std::uint8_t> bytes) {
    T record{};
    std::string error;
    if (!Engine::Serialization::TryFromNrbf(bytes, record, error)) return;
    std::vector<std::uint8_t> first, second;
    Fuzz::Require(Engine::Serialization::TryToNrbf(record, first, error), "a record read is written");
    T again{};
    Fuzz::Require(Engine::Serialization::TryFromNrbf(first, again, error), "a written record reads back");
    Fuzz::Require(Engine::Serialization::TryToNrbf(again, second, error) && first == second, "load then save keeps the bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    using namespace Tolvarin::Core::Persistence;
    auto bytes = Fuzz::Bytes(data, size);
    Check<AccountSaveModel>(bytes);
    Check<QuestsSaveModel>(bytes);
    Check<AllCreativeSlotsSaveModel>(bytes);
    Check<ClaimRewardSaveModel>(bytes);
    Check<CraftRecipesSaveModel>(bytes);
    return 0;
}
