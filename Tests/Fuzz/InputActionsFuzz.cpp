// The input-action description: refused with the place of the fault, or read.
#include "FuzzSupport.h"
#include "Engine/Input/InputActionAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string error;
    auto asset = Engine::InputActionAsset::TryParse(Fuzz::Text(data, size), "fuzz.json", error);
    Fuzz::Require(asset || !error.empty(), "a refusal says why");
    return 0;
}
