// Describes any save file of the game as JSON, for the saveinspect tool and for
// players and modders looking inside their saves: a record in any save method (given
// the settings), an island file or a chunk file. Never writes anything.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Serialization/ObjectSerializer.h"
#include "Scripts/Core/Persistence/PersistenceSettingsData.h"

namespace Tolvarin::Core::Persistence {

enum class SaveFileKind { Auto, Account, Quests, Rewards, Recipes, CreativeSlots, Island, Chunk };

bool TryParseSaveFileKind(std::string_view text, SaveFileKind& kind);
const char* ToString(SaveFileKind kind);

// out: {"file": ..., "kind": ..., "method": ... (records only), "data": {...}}.
// Auto tells the kind from the file name the settings give each record, a chunk
// number, or else an island file.
bool TryInspectSaveFile(const std::filesystem::path& file, const PersistenceSettingsData& settings, SaveFileKind kind,
                        Engine::Serialization::Json& out, std::string& error);

}  // namespace Tolvarin::Core::Persistence
