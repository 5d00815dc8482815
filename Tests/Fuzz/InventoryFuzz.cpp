// Inventory files, binary and JSON: refused or read in bounded memory; a record read
// writes bytes that read back to the same record.
#include "FuzzSupport.h"
#include "Modules/Inventory/SerializedInventory.h"

using Corvane::Stockroom::SerializedInventory;
using Corvane::Stockroom::SerializedInventorySaveObject;

namespace {

std::vector<std::uint8_t> Write(const SerializedInventory& s) {
    std::vector<std::uint8_t> out;
    std::string error;
    SerializedInventorySaveObject(static_cast<const SerializedInventory&>(s)).TryWriteBinary(out, error);
    return out;
}

}  // namespace

// The same bytes are tried first as binary and then as JSON, each into its own fresh record, so a
// refusal by one reader doesn't keep the other from running.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string error;
    SerializedInventory binary;
    if (SerializedInventorySaveObject(binary).TryReadBinary(Fuzz::Bytes(data, size), error)) {
        Fuzz::Require(binary.ContentType.size() <= SerializedInventory::MaxSlots, "slots stay within the cap");
        std::vector<std::uint8_t> first = Write(binary);
        SerializedInventory again;
        Fuzz::Require(SerializedInventorySaveObject(again).TryReadBinary(first, error), "a written inventory reads back");
        // Compares the first writing with the second, not with the input, so an accepted input may
        // differ from the bytes the writer would choose for the same record.
        Fuzz::Require(Write(again) == first, "load then save keeps the bytes");
    }
    SerializedInventory json;
    if (SerializedInventorySaveObject(json).TryReadJson(Fuzz::Text(data, size), error)) {
        std::string first = SerializedInventorySaveObject(static_cast<const SerializedInventory&>(json)).WriteJson();
        SerializedInventory again;
        // JSON is only required to read back; unlike the binary branch, the second record is not
        // written out and compared.
        Fuzz::Require(SerializedInventorySaveObject(again).TryReadJson(first, error), "written JSON reads back");
    }
    return 0;
}
