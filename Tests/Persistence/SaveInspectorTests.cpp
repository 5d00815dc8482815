/*
 * Checks the save inspector, which turns a save file into JSON holding its kind and its data. The
 * tests write real files through the storage system, inspect them by path, and compare a few
 * telling fields. Damaged, missing or wrongly labelled files must be refused with a message. The
 * last test runs the command-line tool and checks its exit code and output.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Persistence/PersistenceFixture.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/SaveInspector.h"

using namespace Tolvarin::Core::Persistence;
using namespace Tolvarin::Core::Persistence::SaveModels;
using Engine::Serialization::Json;
namespace fs = std::filesystem;

namespace {

class SaveInspectorTest : public TestSupport::PersistenceTest {
protected:
    // Fails the test if the file cannot be read, but still returns, so the caller's comparisons
    // then run on an empty result.
    Json Inspect(const fs::path& file, const PersistenceSettingsData& settings, SaveFileKind kind = SaveFileKind::Auto) {
        Json out;
        std::string error;
        EXPECT_TRUE(TryInspectSaveFile(file, settings, kind, out, error)) << file << ": " << error;
        return out;
    }
    // Callers pass the doubled slash themselves, just as the storage builds its paths.
    std::string Cvn(const std::string& rest) const { return dataDir.str() + "/CvnData/" + rest; }
};

}  // namespace

// With Auto the caller names no kind, so the inspector has to work it out. The settings supply the
// method and key it needs for the encrypted files.
TEST_F(SaveInspectorTest, PrintsEveryRecordKindInEveryMethod) {
    for (int method = 0; method < 4; ++method) {
        SCOPED_TRACE(method);
        // The first method installed stays in force, so it must be cleared before the next one can
        // apply.
        Corvane::Tools::CvnStorageInitializer::Reset();
        auto settings = Settings({{"_saveMethod", method}, {"_encryptionKey", "inspect me"}});
        GamePersistenceSystem storage(*settings);
        AccountSaveModel account("id-1", 9, 5, 1, 2);
        storage.Account().Save(account);
        QuestsSaveModel quests({{4, Tolvarin::Core::Quests::QuestStatus::Active, {false, true}}}, 4);
        storage.Quests().Save(quests);
        storage.Rewards().Save(ClaimRewardSaveModel(3));
        storage.Recipes().Save(CraftRecipesSaveModel({8}));
        AllCreativeSlotsSaveModel slots;
        slots.Slots.emplace_back(1, "saveslot1", "Hills", 0, 11, 60, 100, 200);
        storage.AllCreativeSlots().Save(slots);

        Json a = Inspect(Cvn("Permanent//account.save"), *settings);
        EXPECT_EQ(a["kind"], "account");
        EXPECT_EQ(a["data"]["Coins"], 9);
        // The odd member names are those .NET gives the hidden fields of automatic properties; the
        // inspector prints them as stored.
        EXPECT_EQ(Inspect(Cvn("Saves//quests.save"), *settings)["data"]["<Statuses>k__BackingField"][0]["<Objectives>k__BackingField"],
                  Json::parse("[false,true]"));
        EXPECT_EQ(Inspect(Cvn("Saves//rewards.save"), *settings)["data"]["<ChestCount>k__BackingField"], 3);
        EXPECT_EQ(Inspect(Cvn("Saves//recipes.save"), *settings)["data"]["<Ids>k__BackingField"][0], 8);
        EXPECT_EQ(Inspect(Cvn("CreativeMode//creativeModeSlots.save"), *settings)["data"]["Slots"][0]["WorldName"], "Hills");
    }
}

TEST_F(SaveInspectorTest, PrintsIslandAndChunkFilesAndRefusesDamagedOnes) {
    auto settings = Settings();
    {
        // The inner block destroys the storage before the files are inspected, so no island write
        // is still pending.
        GamePersistenceSystem storage(*settings);
        storage.World().SaveIsland("Isle", IslandSaveModel("Isle", glm::ivec3(1, 2, 3), {IslandThingSaveModel(320, 4, 5, 6, 2, 1, "7:3;;")},
                                                           {IslandChunkSaveModel(37, {IslandChunkBlockSaveModel(867, 3, 12)})}));
    }
    Json island = Inspect(Cvn("Saves/World//Isle.save"), *settings);
    EXPECT_EQ(island["kind"], "island");
    EXPECT_EQ(island["data"]["Things"][0]["AdditionalData"], "7:3;;");
    Json chunk = Inspect(Cvn("Saves/World//Isle/37.save"), *settings);
    EXPECT_EQ(chunk["kind"], "chunk");
    EXPECT_EQ(chunk["data"]["Blocks"][0]["BlockIndex"], 867);

    // Five bytes of name and only two of the twelve position bytes, so the message must name the
    // player position.
    WriteBytes(Cvn("Saves/World//Cut.save"), {4, 'I', 's', 'l', 'e', 1, 0});
    Json out;
    std::string error;
    EXPECT_FALSE(TryInspectSaveFile(Cvn("Saves/World//Cut.save"), *settings, SaveFileKind::Auto, out, error));
    EXPECT_NE(error.find("the file ends inside the player position"), std::string::npos) << error;
    // The file is intact, but a kind given by the caller is binding and is not replaced by a
    // guess.
    EXPECT_FALSE(TryInspectSaveFile(Cvn("Saves/World//Isle.save"), *settings, SaveFileKind::Account, out, error));
    EXPECT_FALSE(TryInspectSaveFile(Cvn("missing.save"), *settings, SaveFileKind::Auto, out, error));
}

// The tool itself: 0 and JSON for a good file, 1 and a message for a damaged one.
TEST_F(SaveInspectorTest, TheToolExitsNonZeroOnADamagedFile) {
    // Found relative to the game's executable in the build tree; a build without the tool skips
    // the test.
    fs::path tool = fs::path(TOLVARIN_EXE).parent_path().parent_path() / "Tools/saveinspect/saveinspect";
    if (!fs::exists(tool)) GTEST_SKIP() << "saveinspect is not built";
    auto settings = Settings();
    {
        GamePersistenceSystem storage(*settings);
        storage.Account().Save(AccountSaveModel("id-2", 1, 2, 3, 4));
    }
    std::string good = Cvn("Permanent//account.save");
    std::string damaged = dataDir.str() + "/account.save";
    // Too short for a record. It keeps the name account.save, so the contents are what gets it
    // refused.
    WriteBytes(damaged, {0, 1, 0, 0});
    std::string out = dataDir.str() + "/out.txt";
    // The tool reads the project's own settings file, while the account was saved with the
    // defaults, so the two must agree on the method.
    std::string run = tool.string() + " --settings " TOLVARIN_SOURCE_DIR "/Assets/Data/Persistence/PersistenceSettings.json ";
    // Output and errors go to one file, so the same check can read the JSON here and the message
    // below.
    EXPECT_EQ(std::system((run + "'" + good + "' > '" + out + "' 2>&1").c_str()), 0);
    std::string text;
    Engine::Files::ReadAll(out, text);
    EXPECT_NE(text.find("\"Id\": \"id-2\""), std::string::npos) << text;
    EXPECT_NE(std::system((run + "'" + damaged + "' > '" + out + "' 2>&1").c_str()), 0);
    Engine::Files::ReadAll(out, text);
    EXPECT_NE(text.find("cannot read this save file"), std::string::npos) << text;
}
