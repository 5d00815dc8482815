/*
 * Maps the game's settings and survival progress onto string keys in the engine's PlayerPrefs,
 * which holds all the state; nothing is cached here, so each getter reads the store again. Flags
 * pass through GetBool and SetBool, which keep them as integers. The notebook is a list of ids
 * packed into one comma-separated string, written by SaveNotebook and taken apart by GetNotebook.
 * Getters change nothing, and a missing key yields a default, fixed here or given by the caller.
 */
#include "Scripts/Core/Utils/PlayerPrefsManager.h"

#include <charconv>
#include <string_view>

#include "Engine/Platform/PlayerPrefs.h"

namespace Tolvarin::Core::Utils {

using Engine::PlayerPrefs;

namespace {

void Flush() { PlayerPrefs::Save(); }

// Also true for an empty string, since no other character is found in it.
bool IsWhiteSpace(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

// A decimal int with optional sign and surrounding spaces, as the stored lists were written.
bool TryParseInt(std::string_view piece, int& value) {
    // The spaces are trimmed by hand because from_chars does not skip leading ones and would
    // reject the piece.
    auto first = piece.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    auto last = piece.find_last_not_of(" \t\r\n");
    piece = piece.substr(first, last - first + 1);
    // from_chars accepts a minus sign but no plus sign, so a leading plus is dropped first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be used up: "12x" stops at the x and fails, and a number too large for
    // an int fails through ec.
    return ec == std::errc() && end == piece.data() + piece.size();
}

}  // namespace

std::string PlayerPrefsManager::GetSelectedIslandPref() { return PlayerPrefs::GetString(SELECTED_ISLAND_PREF_NAME, ""); }
void PlayerPrefsManager::SetSelectedIslandPref(const std::string& islandName) {
    PlayerPrefs::SetString(SELECTED_ISLAND_PREF_NAME, islandName);
}
int PlayerPrefsManager::GetTravelCountPref() { return PlayerPrefs::GetInt(TRAVEL_COUNT_PREF_NAME, 0); }
void PlayerPrefsManager::SetTravelCountPref(int count) { PlayerPrefs::SetInt(TRAVEL_COUNT_PREF_NAME, count); }

bool PlayerPrefsManager::GetShowHintsPref() { return GetBool(SHOW_HINTS_PREF_NAME, true); }
void PlayerPrefsManager::SetShowHintsPref(bool show) { SetBool(SHOW_HINTS_PREF_NAME, show); }
bool PlayerPrefsManager::GetShowCreativeHintsPref() { return GetBool(SHOW_CREATIVE_HINTS_PREF_NAME, true); }
void PlayerPrefsManager::SetShowCreativeHintsPref(bool show) { SetBool(SHOW_CREATIVE_HINTS_PREF_NAME, show); }

int PlayerPrefsManager::GetQualityLevelPref(int defaultValue) { return PlayerPrefs::GetInt(QUALITY_LEVEL_PREF_NAME, defaultValue); }
void PlayerPrefsManager::SetQualityLevelPref(int level) {
    PlayerPrefs::SetInt(QUALITY_LEVEL_PREF_NAME, level);
    Flush();
}

// Order and duplicates are kept as stored. For example "3, 7,x,9" gives 3, 7 and 9: the space is
// trimmed and the x is dropped without ending the loop.
std::vector<int> PlayerPrefsManager::GetNotebook() {
    std::vector<int> ids;
    std::string text = PlayerPrefs::GetString(NOTEBOOK_PREF_NAME, "");
    if (IsWhiteSpace(text)) return ids;
    std::string_view rest = text;
    while (true) {
        auto cut = rest.find(NOTEBOOK_ENTRY_SEPARATOR);
        int id = 0;
        // For the last piece cut is npos, and substr then takes all that remains, so this must run
        // before the loop is left.
        if (TryParseInt(rest.substr(0, cut), id)) ids.push_back(id);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return ids;
}

// Replaces the whole stored list. An empty list is stored as an empty string, which GetNotebook
// reads back as no ids.
void PlayerPrefsManager::SaveNotebook(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The separator goes before every id but the first, so {3, 7} becomes "3,7" with no
        // trailing comma.
        if (i > 0) text += NOTEBOOK_ENTRY_SEPARATOR;
        text += std::to_string(ids[i]);
    }
    PlayerPrefs::SetString(NOTEBOOK_PREF_NAME, text);
    Flush();
}

float PlayerPrefsManager::GetHealth(float defaultValue) { return PlayerPrefs::GetFloat(HEALTH_PREF_NAME, defaultValue); }
void PlayerPrefsManager::SetHealth(float health) {
    PlayerPrefs::SetFloat(HEALTH_PREF_NAME, health);
    Flush();
}
int PlayerPrefsManager::GetSurvivalModeTimeOfDay(int defaultValue) {
    return PlayerPrefs::GetInt(SURVIVAL_MODE_TIME_OF_DAY_PREF_NAME, defaultValue);
}
void PlayerPrefsManager::SetSurvivalModeTimeOfDay(int seconds) {
    PlayerPrefs::SetInt(SURVIVAL_MODE_TIME_OF_DAY_PREF_NAME, seconds);
    Flush();
}

bool PlayerPrefsManager::GetIsCreativeInputPref() { return GetBool(IS_CREATIVE_INPUT_PREF_NAME, false); }
void PlayerPrefsManager::SetIsCreativeInputPref(bool isCreativeInput) { SetBool(IS_CREATIVE_INPUT_PREF_NAME, isCreativeInput); }
bool PlayerPrefsManager::GetCanClaimCreativePackPref() { return GetBool(CAN_CLAIM_CREATIVE_PACK_PREF_NAME, false); }
void PlayerPrefsManager::SetCanClaimCreativePackPref(bool canClaim) { SetBool(CAN_CLAIM_CREATIVE_PACK_PREF_NAME, canClaim); }

float PlayerPrefsManager::GetSensivityPercentagePref(float defaultValue) {
    return PlayerPrefs::GetFloat(SENSIVITY_PERCENTAGE_PREF_NAME, defaultValue);
}
void PlayerPrefsManager::SetSensivityPercentagePref(float percentage) {
    PlayerPrefs::SetFloat(SENSIVITY_PERCENTAGE_PREF_NAME, percentage);
    Flush();
}

// The default goes through the same integer form, so a missing key gives back exactly
// defaultValue.
bool PlayerPrefsManager::GetBool(const std::string& key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}
void PlayerPrefsManager::SetBool(const std::string& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    Flush();
}
int PlayerPrefsManager::GetBoostPref(const std::string& prefName, int defaultValue) {
    return PlayerPrefs::GetInt(prefName, defaultValue);
}
// The key comes from the caller, so it must differ from the names in the header or it overwrites
// that setting.
void PlayerPrefsManager::SetBoostPref(const std::string& prefName, int value) {
    PlayerPrefs::SetInt(prefName, value);
    Flush();
}

// Keys are deleted rather than zeroed, so later getters return their defaults, such as the
// caller's starting health. One flush at the end covers all four deletions.
void PlayerPrefsManager::ClearSurvivalGame() {
    PlayerPrefs::DeleteKey(SELECTED_ISLAND_PREF_NAME);
    PlayerPrefs::DeleteKey(HEALTH_PREF_NAME);
    PlayerPrefs::DeleteKey(NOTEBOOK_PREF_NAME);
    PlayerPrefs::DeleteKey(SURVIVAL_MODE_TIME_OF_DAY_PREF_NAME);
    Flush();
}

}  // namespace Tolvarin::Core::Utils
