/*
 * Turns one save file into JSON that gives its path, its kind and its contents. The kind comes
 * from the caller or is worked out from the file name, and it then decides the size limit and the
 * reader. Records go through the save method the settings describe, while island and chunk files
 * have their own binary readers. The result is put together only after a successful read, so a
 * failed inspection leaves the caller's JSON as it was.
 */
#include "Scripts/Core/Persistence/SaveInspector.h"

#include <algorithm>
#include <vector>

#include "Engine/Platform/Files.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Persistence/SaveModels/BinaryReadWriteExtensions.h"
#include "Scripts/Core/Persistence/SaveRecordMaps.h"

namespace Tolvarin::Core::Persistence {

using Engine::Serialization::Json;
using namespace SaveModels;

namespace {

// Limits in bytes, checked before a file is loaded into memory: 16 shifted left by 20 is
// 16,777,216, or 16 MiB, and the island limit below is four times that.
constexpr std::uintmax_t MaxRecordFileBytes = 16u << 20;
constexpr std::uintmax_t MaxIslandFileBytes = 64u << 20;

// One table serves both directions, text to kind and kind to text, so a new kind needs a single
// entry here to work in both.
const std::pair<SaveFileKind, const char*> KindNames[] = {
    {SaveFileKind::Auto, "auto"},       {SaveFileKind::Account, "account"},
    {SaveFileKind::Quests, "quests"},   {SaveFileKind::Rewards, "rewards"},
    {SaveFileKind::Recipes, "recipes"}, {SaveFileKind::CreativeSlots, "creative-slots"},
    {SaveFileKind::Island, "island"},   {SaveFileKind::Chunk, "chunk"},
};

// Looks at the file name alone, not at the folder or the contents. Exact record names are tested
// before the chunk pattern, so a record whose configured name is a number is still taken as that
// record.
SaveFileKind KindFromName(const std::filesystem::path& file, const PersistenceSettingsData& s) {
    std::string name = file.filename().string();
    std::string ext = "." + s.SaveFileExtension();
    // Holds pointers to the settings' own strings, which avoids copying them; they stay valid
    // because the settings outlive this call.
    const std::pair<const std::string*, SaveFileKind> records[] = {
        {&s.AccountSaveFileName(), SaveFileKind::Account},     {&s.QuestFileName(), SaveFileKind::Quests},
        {&s.RewardFileName(), SaveFileKind::Rewards},          {&s.RecipeFileName(), SaveFileKind::Recipes},
        {&s.CreativeModeSlotsFileName(), SaveFileKind::CreativeSlots},
    };
    for (const auto& [fileName, kind] : records)
        if (name == *fileName + ext) return kind;
    // Drops as many characters as the extension has: "12.save" has 7, ".save" has 5, and "12"
    // remains. A name no longer than the extension gives an empty stem, which the next test turns
    // away.
    std::string stem = name.size() > ext.size() ? name.substr(0, name.size() - ext.size()) : "";
    // One to five digits mean a chunk: "12345" is a chunk, while "123456" and "world" fall through
    // to the island kind.
    if (!stem.empty() && stem.size() <= 5 && std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return SaveFileKind::Chunk;
    return SaveFileKind::Island;
}

// Decodes a record of type T and converts it to JSON. It uses the method directly instead of the
// save manager, so a file outside the game's data folder can be inspected too. When loading fails,
// data is not assigned.
template <class T>
bool TryRecord(const std::vector<std::uint8_t>& bytes, const PersistenceSettingsData& settings, Json& data, std::string& error) {
    auto method = Corvane::Tools::CvnStorageInitializer::CreateMethod(settings);
    T record{};
    // The target fills the record it was built on, so record has to be declared first and is read
    // back after the load.
    Corvane::Tools::CvnSaveObject<T> target(record);
    if (!method->Load(target, bytes, error)) return false;
    data = Engine::Serialization::ToJson(record);
    return true;
}

Json ThingJson(const IslandThingSaveModel& t) {
    return Json{{"ThingId", t.ThingId},         {"GridPositionX", t.GridPositionX}, {"GridPositionY", t.GridPositionY},
                {"GridPositionZ", t.GridPositionZ}, {"Orientation", t.Orientation}, {"Status", t.Status},
                {"AdditionalData", t.AdditionalData}};
}

}  // namespace

// The match is exact and case-sensitive; kind keeps its value when nothing matches.
bool TryParseSaveFileKind(std::string_view text, SaveFileKind& kind) {
    for (const auto& [k, name] : KindNames)
        if (text == name) {
            kind = k;
            return true;
        }
    return false;
}

const char* ToString(SaveFileKind kind) {
    for (const auto& [k, name] : KindNames)
        if (k == kind) return name;
    return "unknown";
}

bool TryInspectSaveFile(const std::filesystem::path& file, const PersistenceSettingsData& settings, SaveFileKind kind, Json& out,
                        std::string& error) {
    // Has to come first, since the size limit, the switch and the reported kind all depend on a
    // concrete kind.
    if (kind == SaveFileKind::Auto) kind = KindFromName(file, settings);
    std::error_code ec;
    // The overload with an error code does not throw. A folder, or a path that cannot be examined,
    // ends here as well.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no such file";
        return false;
    }
    // On failure this sets ec and returns the largest possible value, so the check below refuses
    // the file either way.
    auto size = std::filesystem::file_size(file, ec);
    std::uintmax_t limit = kind == SaveFileKind::Chunk    ? BinaryReadWriteExtensions::MaxChunkFileBytes
                           : kind == SaveFileKind::Island ? MaxIslandFileBytes
                                                          : MaxRecordFileBytes;
    if (ec || size > limit) {
        error = "larger than any " + std::string(ToString(kind)) + " file";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!Engine::Files::ReadAll(file, bytes, &error)) return false;

    Json data;
    bool ok = false;
    switch (kind) {
        case SaveFileKind::Account: ok = TryRecord<AccountSaveModel>(bytes, settings, data, error); break;
        case SaveFileKind::Quests: ok = TryRecord<QuestsSaveModel>(bytes, settings, data, error); break;
        case SaveFileKind::Rewards: ok = TryRecord<ClaimRewardSaveModel>(bytes, settings, data, error); break;
        case SaveFileKind::Recipes: ok = TryRecord<CraftRecipesSaveModel>(bytes, settings, data, error); break;
        case SaveFileKind::CreativeSlots: ok = TryRecord<AllCreativeSlotsSaveModel>(bytes, settings, data, error); break;
        // Island files do not pass through the save method, so the password and method settings
        // have no influence here or on chunks.
        case SaveFileKind::Island: {
            Engine::ByteReader reader(bytes);
            IslandSaveModel island;
            ok = BinaryReadWriteExtensions::ReadIsland(reader, island, error);
            // Leaves the switch with ok false, so the shared return below hands back the reader's
            // error.
            if (!ok) break;
            Json things = Json::array();
            for (const auto& t : island.Things) things.push_back(ThingJson(t));
            data = Json{{"WorldName", island.WorldName}, {"DudePositionX", island.DudePositionX},
                        {"DudePositionY", island.DudePositionY}, {"DudePositionZ", island.DudePositionZ}, {"Things", things}};
            break;
        }
        case SaveFileKind::Chunk: {
            Engine::ByteReader reader(bytes);
            IslandChunkSaveModel chunk;
            ok = BinaryReadWriteExtensions::ReadChunk(reader, chunk, error);
            if (!ok) break;
            Json blocks = Json::array();
            for (const auto& b : chunk.Blocks)
                blocks.push_back(Json{{"BlockIndex", b.BlockIndex}, {"Orientation", b.Orientation}, {"BlockId", b.BlockId}});
            data = Json{{"Index", chunk.Index}, {"Blocks", blocks}};
            break;
        }
        // Not reached, because KindFromName has already replaced Auto; it is listed so the switch
        // covers the whole enumeration.
        case SaveFileKind::Auto: break;
    }
    if (!ok) return false;
    out = Json{{"file", file.string()}, {"kind", ToString(kind)}};
    // Left out for islands and chunks, whose layout does not depend on the configured method.
    if (kind != SaveFileKind::Island && kind != SaveFileKind::Chunk) out["method"] = ToString(settings.SaveMethod());
    out["data"] = std::move(data);
    return true;
}

}  // namespace Tolvarin::Core::Persistence
