/*
 * Registers the tutorial quest card as an asset type and reads its optional coin reward and its
 * description from the file.
 */
#include "Scripts/Core/Quests/TutorialQuestData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"

namespace Tolvarin::Core::Quests {

ENGINE_REGISTER_ASSET(TutorialQuestData);

void TutorialQuestData::Read(const Engine::AssetReader& r) {
    r.Optional("CoinsReward", CoinsReward);
    r.Field("_description", _description);
}

}  // namespace Tolvarin::Core::Quests
