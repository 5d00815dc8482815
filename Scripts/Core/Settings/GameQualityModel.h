// The graphics quality level in use: its index, its authored setting and the
// highest index the settings screen may offer.
#pragma once

namespace Tolvarin::Core::Settings {

struct GameQualitySetting;

struct GameQualityModel {
    int LevelIndex = 0;
    const GameQualitySetting* Data = nullptr;
    int MaxLevels = 0;  // the highest index, Levels length - 1

    GameQualityModel() = default;
    GameQualityModel(int index, const GameQualitySetting* data, int maxLevels)
        : LevelIndex(index), Data(data), MaxLevels(maxLevels) {}
    void SetSetting(int index, const GameQualitySetting* data) {
        LevelIndex = index;
        Data = data;
    }
};

}  // namespace Tolvarin::Core::Settings
