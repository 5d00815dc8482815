// Every key the game keeps in the preference store, with typed getters and setters.
// Booleans are stored as the integers 0 and 1; any other stored value reads as true.
// Setters write the store to disk at once, except for the selected island and the
// travel count, which ride along with the next flush.
#pragma once

#include <string>
#include <vector>

namespace Tolvarin::Core::Utils {

class PlayerPrefsManager {
public:
    static constexpr const char* SELECTED_ISLAND_PREF_NAME = "SelectedIsland";
    static constexpr const char* TRAVEL_COUNT_PREF_NAME = "TravelCount";
    static constexpr const char* NOTEBOOK_PREF_NAME = "Notebook";
    static constexpr const char* SHOW_HINTS_PREF_NAME = "ShowHints";
    static constexpr const char* SHOW_CREATIVE_HINTS_PREF_NAME = "ShowCreativeHints";
    static constexpr const char* HEALTH_PREF_NAME = "Health";
    static constexpr const char* SURVIVAL_MODE_TIME_OF_DAY_PREF_NAME = "SurvivalTimeOfDay";
    static constexpr const char* QUALITY_LEVEL_PREF_NAME = "QualityLevel";
    static constexpr const char* IS_CREATIVE_INPUT_PREF_NAME = "IsCreativeInput";
    static constexpr const char* CAN_CLAIM_CREATIVE_PACK_PREF_NAME = "CanClaimCreativePack";
    // NOTE: spelled so; stored values in players' stores use this key.
    static constexpr const char* SENSIVITY_PERCENTAGE_PREF_NAME = "SensivityPercentage";
    static constexpr char NOTEBOOK_ENTRY_SEPARATOR = ',';

    static std::string GetSelectedIslandPref();
    static void SetSelectedIslandPref(const std::string& islandName);
    static int GetTravelCountPref();
    static void SetTravelCountPref(int count);

    static bool GetShowHintsPref();
    static void SetShowHintsPref(bool show);
    static bool GetShowCreativeHintsPref();
    static void SetShowCreativeHintsPref(bool show);

    static int GetQualityLevelPref(int defaultValue);
    static void SetQualityLevelPref(int level);

    // Pieces that are not decimal integers are skipped.
    static std::vector<int> GetNotebook();
    static void SaveNotebook(const std::vector<int>& ids);

    static float GetHealth(float defaultValue);
    static void SetHealth(float health);
    static int GetSurvivalModeTimeOfDay(int defaultValue);
    static void SetSurvivalModeTimeOfDay(int seconds);

    static bool GetIsCreativeInputPref();
    static void SetIsCreativeInputPref(bool isCreativeInput);
    static bool GetCanClaimCreativePackPref();
    static void SetCanClaimCreativePackPref(bool canClaim);

    static float GetSensivityPercentagePref(float defaultValue);
    static void SetSensivityPercentagePref(float percentage);

    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static int GetBoostPref(const std::string& prefName, int defaultValue);
    static void SetBoostPref(const std::string& prefName, int value);

    // A new game: forgets the island, health, notebook and time of day; the other
    // keys (the travel count among them) survive.
    static void ClearSurvivalGame();
};

}  // namespace Tolvarin::Core::Utils
