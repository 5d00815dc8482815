/*
 * Registers the underwater flag's asset type and reads the flag, which the file may leave out.
 */
#include "Scripts/Player/PlayerUnderwaterEffectData.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Player {

ENGINE_REGISTER_ASSET(PlayerUnderwaterEffectData);

void PlayerUnderwaterEffectData::Read(const Engine::AssetReader& reader) { reader.Optional("IsUnderwater", IsUnderwater); }

}  // namespace Tolvarin::Player
