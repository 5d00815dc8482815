// The quest card of one tutorial step: its coin reward and description.
#pragma once

#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Localization/LocalizedString.h"

namespace Tolvarin::Core::Quests {

class TutorialQuestData : public Engine::DataAsset {
public:
    int CoinsReward = 0;
    Engine::LocalizedString _description;

    std::string Description() const { return _description.GetLocalizedString(); }
    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Quests
