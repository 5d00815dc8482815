// Writes the seed corpora (corpus/<target>/) from the game's own writers and shipped
// content, so every fuzz run starts from inputs each loader accepts. Run once with the
// corpus folder; the seeds are committed.
#include <filesystem>
#include <iostream>

#include "Engine/Platform/Files.h"
#include "Engine/Platform/ImageFile.h"
#include "Modules/Inventory/SerializedInventory.h"
#include "Scripts/Core/Persistence/SaveModels/BinaryReadWriteExtensions.h"
#include "Scripts/Core/Persistence/SaveRecordMaps.h"

namespace fs = std::filesystem;
using namespace Tolvarin::Core::Persistence;
using namespace Tolvarin::Core::Persistence::SaveModels;

namespace {

// Set once from the argument in main, before the first Seed call, since every seed path is built
// under it.
fs::path g_root;

// A failed write is reported on stderr and the remaining seeds are still written.
void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
    std::string error;
    if (!Engine::Files::WriteAtomic(g_root / target / name, bytes, &error)) std::cerr << error << "\n";
}
// The string is built from a range, so zero bytes inside binary seeds are kept.
void Seed(const std::string& target, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    Seed(target, name, std::string(bytes.begin(), bytes.end()));
}
std::string Shipped(const std::string& file) {
    std::string text;
    Engine::Files::ReadAll(fs::path(TOLVARIN_DEFAULT_ASSETS_DIR) / file, text);
    return text;
}

// The smallest TrueType font the baker reads: an empty .notdef and a square for "A".
std::vector<std::uint8_t> TinyFont() {
    // Font files are big-endian, so the high byte goes first. Negative values come out as two's
    // complement: -200 becomes FF 38.
    auto u16 = [](std::vector<std::uint8_t>& b, int v) {
        b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    };
    auto u32 = [&](std::vector<std::uint8_t>& b, std::uint32_t v) {
        u16(b, static_cast<int>(v >> 16));
        u16(b, static_cast<int>(v & 0xFFFF));
    };
    // Sized up front because the references below point into the elements; growing the vector
    // would leave them dangling. The tags are filled in ascending order, as the table directory
    // requires.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> tables(7);
    auto& [cmapTag, cmap] = tables[0];
    cmapTag = "cmap";
    // One encoding record, for platform 3, encoding 1. Its subtable starts at 12: 4 bytes of
    // header plus 8 of record.
    u16(cmap, 0), u16(cmap, 1), u16(cmap, 3), u16(cmap, 1), u32(cmap, 12);
    // A format 4 subtable of 32 bytes with two segments; the segment count is stored doubled,
    // hence 4.
    u16(cmap, 4), u16(cmap, 32), u16(cmap, 0), u16(cmap, 4), u16(cmap, 4), u16(cmap, 1), u16(cmap, 0);
    u16(cmap, 0x41), u16(cmap, 0xFFFF), u16(cmap, 0), u16(cmap, 0x41), u16(cmap, 0xFFFF);
    // The deltas are added modulo 65536: 0x41 + (1 - 0x41) gives glyph 1, and the closing
    // segment's 0xFFFF + 1 gives glyph 0.
    u16(cmap, 1 - 0x41), u16(cmap, 1), u16(cmap, 0), u16(cmap, 0);
    auto& [glyfTag, glyf] = tables[1];
    glyfTag = "glyf";
    u16(glyf, 1), u16(glyf, 0), u16(glyf, 0), u16(glyf, 500), u16(glyf, 700), u16(glyf, 3), u16(glyf, 0);
    // Flag 1 marks a point on the curve and leaves the short-coordinate bits clear, so each delta
    // below takes two bytes.
    for (int i = 0; i < 4; ++i) glyf.push_back(1);
    // Deltas from the previous point: the outline runs (0,0), (500,0), (500,700), (0,700).
    for (int dx : {0, 500, 0, -500}) u16(glyf, dx);
    for (int dy : {0, 0, 700, 0}) u16(glyf, dy);
    auto& [headTag, head] = tables[2];
    headTag = "head";
    u32(head, 0x00010000), u32(head, 0x00010000), u32(head, 0), u32(head, 0x5F0F3CF5), u16(head, 0), u16(head, 1000);
    // The zero fill also sets the loca format field to 0, which means short offsets; the loca
    // table below depends on it.
    head.resize(54, 0);
    auto& [hheaTag, hhea] = tables[3];
    hheaTag = "hhea";
    u32(hhea, 0x00010000), u16(hhea, 800), u16(hhea, -200), u16(hhea, 0);
    // Pads up to the last field, the number of horizontal metrics, which must match the two pairs
    // in hmtx.
    hhea.resize(34, 0);
    u16(hhea, 2);
    auto& [hmtxTag, hmtx] = tables[4];
    hmtxTag = "hmtx";
    u16(hmtx, 500), u16(hmtx, 0), u16(hmtx, 600), u16(hmtx, 0);
    auto& [locaTag, loca] = tables[5];
    locaTag = "loca";
    // Short offsets count in units of two bytes. Glyph 0 runs from 0 to 0 and so is empty; glyph 1
    // ends at 17, for 34 bytes of outline.
    u16(loca, 0), u16(loca, 0), u16(loca, static_cast<int>(glyf.size() / 2));
    auto& [maxpTag, maxp] = tables[6];
    maxpTag = "maxp";
    u32(maxp, 0x00005000), u16(maxp, 2);

    std::vector<std::uint8_t> font;
    // The search fields follow from seven tables: 64 is 16 times the largest power of two within
    // 7, 2 is its exponent, and 48 is 7 * 16 - 64.
    u32(font, 0x00010000), u16(font, static_cast<int>(tables.size())), u16(font, 64), u16(font, 2), u16(font, 48);
    // Bodies start after the 12-byte header and seven 16-byte directory entries, at 124.
    std::uint32_t at = 12 + 16 * static_cast<std::uint32_t>(tables.size());
    for (const auto& [tag, body] : tables) {
        font.insert(font.end(), tag.begin(), tag.end());
        u32(font, 0), u32(font, at), u32(font, static_cast<std::uint32_t>(body.size()));
        // The directory keeps the unpadded length while the offset moves by the padded one, and
        // must match the padding written below: cmap's 44 bytes put glyf at 168, and glyf's 34 put
        // head at 204.
        at += static_cast<std::uint32_t>((body.size() + 3) & ~std::size_t{3});
    }
    for (const auto& [tag, body] : tables) {
        font.insert(font.end(), body.begin(), body.end());
        font.resize((font.size() + 3) & ~std::size_t{3}, 0);
    }
    return font;
}

// One record seeds two corpora under the same name, as object-graph bytes and as JSON text.
template <class T>
void Record(const std::string& name, const T& record) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    Engine::Serialization::TryToNrbf(record, bytes, error);
    Seed("object_graph", name, bytes);
    Seed("json_records", name, Engine::Serialization::ToJsonText(record));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds CORPUS_FOLDER\n";
        return 2;
    }
    g_root = argv[1];

    Record("account", AccountSaveModel{});
    Record("quests", QuestsSaveModel{});
    Record("slots", AllCreativeSlotsSaveModel{});
    Record("rewards", ClaimRewardSaveModel{});
    Record("recipes", CraftRecipesSaveModel{});

    Corvane::Stockroom::SerializedInventory inventory;
    inventory.InventoryName = "QuickBar";
    // Three slots for three cases: a filled one, an empty string and no value. Both lists need one
    // entry per slot.
    inventory.ContentType = {std::string("12_Stone"), std::string(), std::nullopt};
    inventory.ContentQuantity = {30, 0, 0};
    std::vector<std::uint8_t> bytes;
    std::string error;
    Corvane::Stockroom::SerializedInventorySaveObject saved(static_cast<const Corvane::Stockroom::SerializedInventory&>(inventory));
    saved.TryWriteBinary(bytes, error);
    Seed("inventory", "binary", bytes);
    Seed("inventory", "json", saved.WriteJson());

    IslandSaveModel island("Isle", glm::ivec3(1, 20, 3), {IslandThingSaveModel(320, 4, 5, 6, 2, 1, "7:3;;")},
                           {IslandChunkSaveModel(37, {IslandChunkBlockSaveModel(867, 3, 12), IslandChunkBlockSaveModel(5, 0, 2)})});
    // The buffer still holds the inventory seed, so it is emptied before another writer uses it.
    bytes.clear();
    Engine::ByteWriter islandWriter(bytes);
    BinaryReadWriteExtensions::WriteIsland(islandWriter, island);
    Seed("island", "isle", bytes);
    bytes.clear();
    Engine::ByteWriter chunkWriter(bytes);
    BinaryReadWriteExtensions::WriteChunk(chunkWriter, island.Chunks[0]);
    Seed("chunk", "37", bytes);

    Seed("preferences", "prefs", std::string("{\n \"Language\": {\"string\": \"en\"},\n \"Music\": {\"float\": 0.5},\n \"TravelCount\": {\"int\": 3}\n}"));
    Seed("input_script", "walk", std::string("0.0 mouse pos 640 360\n0.1 key down w # walk\n1.1 key up w\n1.2 mouse move 120 0\n"
                                             "2.6 pad added Virtual Pad\n2.7 pad axis leftStick/y 1\n3.5 touch down 1 200 150\n"
                                             "3.6 wheel 0 -1\n4.0 quit\n"));
    Seed("input_actions", "player", Shipped("Input/PlayerInputActions.json"));
    // The data-asset target writes B.json beside its input, and that file points back to A.json,
    // so this seed starts with a reference cycle.
    Seed("data_assets", "sample", std::string("{\"count\": 3, \"flag\": true, \"title\": \"x\", \"layers\": [1, 2], \"names\": [\"a\"],"
                                              " \"colour\": [1, 0.5, 0], \"part\": {\"weight\": 2}, \"parts\": [{\"weight\": 1, \"label\": \"b\"}],"
                                              " \"next\": \"B.json\"}"));
    Seed("shaders", "lit", Shipped("Shaders/Lit.glsl") + "\n----\n" + Shipped("Shaders/Common.glsl"));
    Seed("shaders", "includes", std::string("// queue: Transparent\n#version 300 es\n#include \"I0.glsl\"\nvoid main() {}\n----\n"
                                            "#include \"I1.glsl\"\nfloat a;\n----\nfloat b;\n"));
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
    Engine::WritePng((g_root / "textures" / "tiny.png").string(), rgba, 4, 4);
    Seed("textures", "crack", Shipped("Textures/crack_0.png"));
    Seed("fonts", "tiny.ttf", TinyFont());
    // An octal escape takes at most three digits, so \000 is spelled out before a digit: \0002 is
    // a NUL and then "2", whereas \02 would be a single character.
    static const char play[] = "--headless\0--scene\0002\0--frames\00060\0--seed\00042";
    static const char files[] = "--data-dir\0/tmp/x\0--input-script\0a.txt\0--size\0001280x720\0--touch";
    // The explicit length keeps the NULs between words, where a plain conversion would stop after
    // "--headless"; the minus one drops the literal's own terminator.
    Seed("command_line", "play", std::string(play, sizeof play - 1));
    Seed("command_line", "files", std::string(files, sizeof files - 1));
    return 0;
}
