/*
 * Loads the authored player settings and checks them as they load. The checks run after the reads
 * because they compare values with each other.
 */
#include "Scripts/Core/Settings/GameSettingsData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"

namespace Tolvarin::Core::Settings {

ENGINE_REGISTER_ASSET(GameSettingsData);

void GameQualitySetting::Read(const Engine::AssetReader& reader) {
    reader.Field("_name", _name);
    reader.Optional("TargetFrameRate", TargetFrameRate);
    reader.Optional("CaptionColor", CaptionColor);
}

void GameSettingsData::Read(const Engine::AssetReader& reader) {
    reader.Optional("Sensivity", Sensivity);
    reader.Optional("SensivityRange", SensivityRange);
    reader.Optional("DefaultQualityLevelIndex", DefaultQualityLevelIndex);
    reader.Field("Levels", Levels);
    // Negating the whole condition also refuses a NaN bound, since comparisons with NaN are false.
    if (!(SensivityRange.Min > 0.0f && SensivityRange.Max >= SensivityRange.Min))
        reader.Fail("SensivityRange", "must be a positive range");
    if (Levels.empty()) reader.Fail("Levels", "must offer at least one quality level");
    // With three levels, 0 to 2 pass. LoadQualityLevelFromPrefs falls back to this index when the
    // stored one is out of range.
    if (DefaultQualityLevelIndex < 0 || DefaultQualityLevelIndex >= static_cast<int>(Levels.size()))
        reader.Fail("DefaultQualityLevelIndex", "must be one of the levels");
}

}  // namespace Tolvarin::Core::Settings
