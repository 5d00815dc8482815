// The preference store: values by key in one file, saved atomically, damaged files kept aside.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Support/TempDir.h"

using namespace Engine;

namespace {

// Runs PreferenceStore on a file in a temporary folder, and PlayerPrefs as the process-wide way to
// such a store. Opening a store reads its file, setters and deletions change only memory, and
// Save() writes the file. Most tests therefore save and then open a second store, to see what
// really reached the disk. A file that is read but makes no sense is renamed and the store goes on
// empty, while one that cannot be read at all blocks saving.
class PreferenceStoreTest : public ::testing::Test {
protected:
    std::string File() const { return (dir / PreferenceStore::FileName).string(); }
    // ASSERT_TRUE can stand here because the function returns void; a failure ends this helper but
    // not the test that called it.
    void WriteFile(const std::string& text) const { ASSERT_TRUE(Files::WriteAtomic(File(), text)); }
    TestSupport::TempDir dir;
};

TEST_F(PreferenceStoreTest, ValuesSurviveASaveAndReload) {
    {
        PreferenceStore store(File());
        EXPECT_FALSE(store.HasKey("Coins"));
        EXPECT_EQ(store.GetInt("Coins", 12), 12) << "an absent key gives the default";
        store.SetInt("Coins", -42);
        store.SetFloat("MusicVolume", 0.1f);
        store.SetString("Language", "de \"quoted\" \u00fc");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore again(File());
    EXPECT_EQ(again.GetInt("Coins"), -42);
    // Compared without a tolerance: 0.1 has no exact binary form, so the file must hold enough
    // digits to give back the same float.
    EXPECT_EQ(again.GetFloat("MusicVolume"), 0.1f) << "floats come back exactly";
    EXPECT_EQ(again.GetString("Language"), "de \"quoted\" \u00fc");
    EXPECT_FALSE(again.HasKey("Gone"));
    // The temporary file used while saving must be gone once Save() has succeeded.
    EXPECT_FALSE(std::filesystem::exists(File() + Files::TempSuffix));
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
    PreferenceStore store(File());
    store.SetInt("Key", 5);
    store.SetString("Key", "five");
    EXPECT_TRUE(store.HasKey("Key"));
    // A key holds one value together with its type. A getter of another type gives its default and
    // does not convert, so the new string hides nothing of the old int.
    EXPECT_EQ(store.GetInt("Key", -1), -1) << "the int is gone; reading it as int gives the default";
    EXPECT_EQ(store.GetString("Key"), "five");
    store.SetFloat("Key", 2.5f);
    ASSERT_TRUE(store.Save());
    PreferenceStore again(File());
    EXPECT_EQ(again.GetFloat("Key"), 2.5f);
    EXPECT_EQ(again.GetString("Key", "none"), "none");
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheFileOnSave) {
    PreferenceStore store(File());
    store.SetInt("a", 1);
    store.SetString("b", "x");
    ASSERT_TRUE(store.Save());
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
    PreferenceStore again(File());
    EXPECT_FALSE(again.HasKey("a"));
    EXPECT_FALSE(again.HasKey("b"));
}

// Damaged files of several kinds; each is logged, moved aside and the store starts empty.
TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Two rows are valid JSON with numbers too large for their type: 99999999999 is above the
    // 32-bit limit of 2147483647, and 1e300 is above the float limit of about 3.4e38. They count
    // as damage and are not clamped.
    const char* damaged[] = {
        "{\"Coins\": {\"int\": 5",                  // truncated
        "[1, 2, 3]",                                // not an object
        "{\"Coins\": 5}",                           // entry without a type
        "{\"Coins\": {\"int\": \"five\"}}",         // wrong value type
        "{\"Coins\": {\"int\": 99999999999}}",      // out of range
        "{\"Volume\": {\"float\": 1e300}}",         // out of float range
        "{\"a\": {\"int\": 1, \"string\": \"x\"}}",  // two values in one entry
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        WriteFile(text);
        // The capture has to come before the store, because the file is read and the damage logged
        // while the store is constructed.
        LogCapture log;
        PreferenceStore store(File());
        EXPECT_FALSE(store.HasKey("Coins"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
        EXPECT_TRUE(log.Contains(File()));
        EXPECT_FALSE(std::filesystem::exists(File())) << "the damaged file is not where it was";
        auto aside = std::filesystem::path(File() + ".damaged-1");
        ASSERT_TRUE(std::filesystem::exists(aside));
        std::string kept;
        ASSERT_TRUE(Files::ReadAll(aside, kept));
        EXPECT_EQ(kept, text) << "the damaged file is kept as it was";
        // After the damaged file is moved away its path is free, so the same store can save there
        // and a new one can read the value back.
        store.SetInt("Coins", 3);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(File()).GetInt("Coins"), 3);
        // Frees the name for the next row. If the file stayed, the next damaged one would get the
        // number 2, and the check for ".damaged-1" would find the old text.
        std::filesystem::remove(aside);
    }
}

TEST_F(PreferenceStoreTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    // Constructing the store is enough to move the file aside; nothing needs to be read from it or
    // saved.
    WriteFile("garbage one");
    { PreferenceStore store(File()); }
    WriteFile("garbage two");
    { PreferenceStore store(File()); }
    std::string one, two;
    ASSERT_TRUE(Files::ReadAll(File() + ".damaged-1", one));
    ASSERT_TRUE(Files::ReadAll(File() + ".damaged-2", two));
    EXPECT_EQ(one, "garbage one");
    EXPECT_EQ(two, "garbage two");
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsNeverOverwritten) {
    // A folder where the file should be cannot be read as a file.
    std::filesystem::create_directories(File());
    LogCapture log;
    PreferenceStore store(File());
    store.SetInt("Coins", 1);
    // Save() refuses because the store never learned what is at its path, and writing could
    // destroy it. The directory must still be there afterwards.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not saved"));
}

TEST(PlayerPrefsTest, TheGamesStoreLivesInTheDataFolder) {
    TestSupport::TempDir dir;
    Paths::SetPersistentDataPath(dir.str() + "/");
    // PlayerPrefs is shared by the whole process, so after the data path changes it has to be
    // reloaded to take its values from the new folder.
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("TravelCount", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(dir / PreferenceStore::FileName));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("TravelCount"), 4);
    // DeleteAll clears only the values in memory. Reloading without a save brings back the 4 from
    // the file.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("TravelCount"), 4) << "nothing is written until saved";
    PlayerPrefs::Reload();
}

}  // namespace
