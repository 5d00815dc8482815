// The game's preference keys: bool and list encodings, which setters write the
// store to disk at once, and what a new game forgets.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Platform/Files.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Scripts/Core/Utils/PlayerPrefsManager.h"
#include "Support/TempDir.h"

namespace {

using Engine::PlayerPrefs;
using Tolvarin::Core::Utils::PlayerPrefsManager;

// Gives each test its own temporary folder as the persistent data path and reloads the preference
// store there. PlayerPrefs is static, so without this a key left by one test could hide a default
// that another test reads.
class PlayerPrefsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the reload, so that the store is read again with this test's
        // directory in place.
        Engine::Paths::SetPersistentDataPath(dir.str());
        PlayerPrefs::Reload();
    }
    // Runs while dir still exists, because gtest calls TearDown before it destroys the fixture
    // object.
    void TearDown() override { PlayerPrefs::Reload(); }
    // What a restart would read: the file on disk, not the store in memory.
    bool OnDisk(const std::string& key) const { return Engine::PreferenceStore(PlayerPrefs::Store().filePath()).HasKey(key); }

    TestSupport::TempDir dir;
};

TEST_F(PlayerPrefsManagerTest, BoolsAreStoredAsZeroAndOneAndAnyOtherValueReadsTrue) {
    // These four reads come before any setter, so they see the defaults: true for the two hint
    // switches, false for the two creative ones.
    EXPECT_TRUE(PlayerPrefsManager::GetShowHintsPref()) << "hints show by default";
    EXPECT_TRUE(PlayerPrefsManager::GetShowCreativeHintsPref());
    EXPECT_FALSE(PlayerPrefsManager::GetIsCreativeInputPref());
    EXPECT_FALSE(PlayerPrefsManager::GetCanClaimCreativePackPref());

    PlayerPrefsManager::SetShowHintsPref(false);
    // The fallback -1 is neither 0 nor 1, so a missing key cannot pass for a stored false.
    EXPECT_EQ(PlayerPrefs::GetInt("ShowHints", -1), 0);
    EXPECT_FALSE(PlayerPrefsManager::GetShowHintsPref());
    PlayerPrefsManager::SetIsCreativeInputPref(true);
    EXPECT_EQ(PlayerPrefs::GetInt("IsCreativeInput", -1), 1);

    // Written past the bool setter. 2, -1 and 1000 must read true alike, so the getter has to
    // compare with zero and not test for 1 or for a positive number.
    for (int stored : {2, -1, 1000}) {
        PlayerPrefs::SetInt("ShowHints", stored);
        EXPECT_TRUE(PlayerPrefsManager::GetShowHintsPref()) << stored;
    }
}

TEST_F(PlayerPrefsManagerTest, TheNotebookListSkipsPiecesThatAreNotNumbers) {
    struct Case {
        const char* stored;
        std::vector<int> ids;
    };
    // A piece counts only when the whole of it is a number: " 5 " gives 5 because blanks around it
    // are allowed, while "9x" is dropped instead of being read as 9. Empty pieces, as in ",,,",
    // add nothing.
    const Case cases[] = {
        {"3,x,7,,", {3, 7}}, {"", {}}, {"   ", {}}, {"12", {12}}, {"-4, 5 ,9x,", {-4, 5}}, {",,,", {}},
        {"99999999999,1", {1}},  // beyond an int: skipped, not wrapped
    };
    for (const auto& c : cases) {
        PlayerPrefs::SetString("Notebook", c.stored);
        EXPECT_EQ(PlayerPrefsManager::GetNotebook(), c.ids) << '"' << c.stored << '"';
    }
    // The ids are joined in the order given, not sorted, and with no comma at the end.
    PlayerPrefsManager::SaveNotebook({4, 17, 2});
    EXPECT_EQ(PlayerPrefs::GetString("Notebook"), "4,17,2");
    PlayerPrefsManager::SaveNotebook({});
    // The fallback "unset" does not come back, so saving an empty list leaves the key present with
    // an empty string instead of deleting it.
    EXPECT_EQ(PlayerPrefs::GetString("Notebook", "unset"), "");
    EXPECT_TRUE(PlayerPrefsManager::GetNotebook().empty());
}

TEST_F(PlayerPrefsManagerTest, EverySetterFlushesButTheSelectedIslandAndTheTravelCount) {
    struct Case {
        const char* key;
        std::function<void()> set;
        // Whether the key must be in the file as soon as its setter returns.
        bool flushes;
    };
    const Case cases[] = {
        {"SelectedIsland", [] { PlayerPrefsManager::SetSelectedIslandPref("Cove"); }, false},
        {"TravelCount", [] { PlayerPrefsManager::SetTravelCountPref(3); }, false},
        {"ShowHints", [] { PlayerPrefsManager::SetShowHintsPref(false); }, true},
        {"ShowCreativeHints", [] { PlayerPrefsManager::SetShowCreativeHintsPref(false); }, true},
        {"QualityLevel", [] { PlayerPrefsManager::SetQualityLevelPref(2); }, true},
        {"Notebook", [] { PlayerPrefsManager::SaveNotebook({1}); }, true},
        {"Health", [] { PlayerPrefsManager::SetHealth(42.5f); }, true},
        {"SurvivalTimeOfDay", [] { PlayerPrefsManager::SetSurvivalModeTimeOfDay(900); }, true},
        {"IsCreativeInput", [] { PlayerPrefsManager::SetIsCreativeInputPref(true); }, true},
        {"CanClaimCreativePack", [] { PlayerPrefsManager::SetCanClaimCreativePackPref(true); }, true},
        {"SensivityPercentage", [] { PlayerPrefsManager::SetSensivityPercentagePref(0.7f); }, true},
        {"boost_Fly", [] { PlayerPrefsManager::SetBoostPref("boost_Fly", 1); }, true},
        {"AnyFlag", [] { PlayerPrefsManager::SetBool("AnyFlag", true); }, true},
    };
    // The unflushed ones first, so no later flush carries them to disk.
    for (const auto& c : cases) {
        c.set();
        // OnDisk opens a second store on the same file, so it sees what was flushed and nothing
        // else. The next check finds the key in memory in both cases, which tells an unflushed
        // write from one that never happened.
        EXPECT_EQ(OnDisk(c.key), c.flushes) << c.key;
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key)) << c.key;
    }
    EXPECT_EQ(PlayerPrefsManager::GetSelectedIslandPref(), "Cove");
    EXPECT_EQ(PlayerPrefsManager::GetTravelCountPref(), 3);
    // The argument is the fallback for a missing key. It differs from the stored value here and in
    // the next two reads, so a lost key would show as 0.
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetHealth(0.0f), 42.5f);
    EXPECT_EQ(PlayerPrefsManager::GetSurvivalModeTimeOfDay(0), 900);
    EXPECT_EQ(PlayerPrefsManager::GetQualityLevelPref(0), 2);
}

TEST_F(PlayerPrefsManagerTest, ANewGameForgetsTheIslandHealthNotebookAndTimeButKeepsTheRest) {
    PlayerPrefsManager::SetSelectedIslandPref("Cove");
    PlayerPrefsManager::SetTravelCountPref(5);
    PlayerPrefsManager::SetHealth(12.0f);
    PlayerPrefsManager::SaveNotebook({1, 2});
    PlayerPrefsManager::SetSurvivalModeTimeOfDay(1200);
    PlayerPrefsManager::SetShowHintsPref(false);

    // Six keys are set by now. The call must drop four of them and leave the travel count and the
    // hint switch alone.
    PlayerPrefsManager::ClearSurvivalGame();

    // 12 was stored, so getting the fallback 50 back means the key is gone and not merely reset to
    // some number. The -1 for the time of day works the same way against 1200.
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetHealth(50.0f), 50.0f);
    EXPECT_EQ(PlayerPrefsManager::GetSelectedIslandPref(), "");
    EXPECT_TRUE(PlayerPrefsManager::GetNotebook().empty());
    EXPECT_EQ(PlayerPrefsManager::GetSurvivalModeTimeOfDay(-1), -1);
    EXPECT_EQ(PlayerPrefsManager::GetTravelCountPref(), 5);
    EXPECT_FALSE(PlayerPrefsManager::GetShowHintsPref());
    // And it was written at once: a restart sees the same.
    for (const char* gone : {"SelectedIsland", "Health", "Notebook", "SurvivalTimeOfDay"}) EXPECT_FALSE(OnDisk(gone)) << gone;
    // The travel count's setter does not flush. Its key is in the file because a later flush
    // writes the whole store, including changes still waiting in memory.
    EXPECT_TRUE(OnDisk("TravelCount"));
}

}  // namespace
