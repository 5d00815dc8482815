// JSON save records: any text is refused or read, and what is read writes the same
// text after a second round.
#include "FuzzSupport.h"
#include "Scripts/Core/Persistence/SaveRecordMaps.h"

namespace {

template <class T>
void Check(std::string_view text) {
    T record{};
    std::string error;
    if (!Engine::Serialization::TryFromJsonText(text, record, error)) return;
    std::string first = Engine::Serialization::ToJsonText(record);
    T again{};
    Fuzz::Require(Engine::Serialization::TryFromJsonText(first, again, error), "written JSON reads back");
    Fuzz::Require(Engine::Serialization::ToJsonText(again) == first, "load then save keeps the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    using namespace Tolvarin::Core::Persistence;
    std::string text = Fuzz::Text(data, size);
    Check<AccountSaveModel>(text);
    Check<QuestsSaveModel>(text);
    Check<AllCreativeSlotsSaveModel>(text);
    Check<ClaimRewardSaveModel>(text);
    Check<CraftRecipesSaveModel>(text);
    return 0;
}
