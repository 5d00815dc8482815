// The player settings that are not audio, as authored data ("Settings/GameSettings.json"):
// the look-sensitivity range and default, and the graphics quality levels offered.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Utils/FloatRange.h"

namespace Tolvarin::Core::Settings {

struct GameQualitySetting {
    Engine::LocalizedString _name;  // the level's caption
    int TargetFrameRate = 60;
    glm::vec4 CaptionColor{1.0f};

    // The caption in the selected language.
    std::string Name() const { return _name.GetLocalizedString(); }
    void Read(const Engine::AssetReader& reader);
};

class GameSettingsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Settings/GameSettings.json";

    float Sensivity = 0.5f;  // default, as a fraction of the range's maximum
    Vastel::Common::Utils::FloatRange SensivityRange{0.2f, 2.0f};
    int DefaultQualityLevelIndex = 1;
    // In the order of the engine's quality levels.
    std::vector<GameQualitySetting> Levels;

    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Core::Settings
