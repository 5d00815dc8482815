/*
 * Checks how the small records (account, quests, rewards, recipes and creative slots) are saved
 * and loaded with four methods: JSON and binary, each plain or encrypted. A test starts a storage
 * system with chosen settings, saves records, then looks at the bytes, the reloaded values and the
 * log. The save method is installed once for the whole process, so a test must reset it before
 * switching. A file that cannot be read yields a default record and is renamed, not overwritten.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Persistence/PersistenceFixture.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"

using namespace Tolvarin::Core::Persistence;
using Corvane::Tools::CvnSaveLoadManager;
using Tolvarin::Core::Quests::QuestStatus;
using Tolvarin::Core::Worlds::IslandDiscoveryType;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

namespace {

// Indexed by the _saveMethod number, so the order must match it; 1 and 3 are the encrypted ones.
const char* MethodNames[] = {"Json", "JsonEncrypted", "Binary", "BinaryEncrypted"};
// Also searched for in the raw file to tell plain from encrypted, so it has to be distinctive
// text.
const std::string Guid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// TutorialAsked is set and TutorialCompleted is not, so swapping the two flags would show.
AccountSaveModel SampleAccount() {
    AccountSaveModel a(Guid, 1234, 1700000000, 3, 56);
    a.TutorialAsked = true;
    return a;
}

// The three quests have three different statuses and two, three and no objectives, so an empty
// list inside a record is covered.
QuestsSaveModel SampleQuests() {
    QuestsSaveModel q({{1, QuestStatus::Completed, {true, true}}, {2, QuestStatus::Active, {true, false, false}}, {3, QuestStatus::Unknown, {}}}, 2);
    q.UpdateIslandDiscovery(IslandDiscoveryType::RaftWithSail);
    return q;
}

// Covers a gap in the slot numbers, a negative seed, a time of zero and a name with a two-byte
// UTF-8 character.
AllCreativeSlotsSaveModel SampleSlots() {
    AllCreativeSlotsSaveModel s;
    s.Slots.emplace_back(0, "saveslot0", "Meadow", 1, 424242, 1800, 1700000000, 1700003600);
    s.Slots.emplace_back(3, "saveslot3", "Dunes \xC3\xA5", 2, -7, 0, 1700000100, 1700000200);
    return s;
}

// Compares field by field so that a failure names the field. A field added to the record has to be
// added here too.
void ExpectSame(const AccountSaveModel& a, const AccountSaveModel& b) {
    EXPECT_EQ(a.Id, b.Id);
    EXPECT_EQ(a.Coins, b.Coins);
    EXPECT_EQ(a.LastClaimTimestamp, b.LastClaimTimestamp);
    EXPECT_EQ(a.DailyLoginStreak, b.DailyLoginStreak);
    EXPECT_EQ(a.TutorialAsked, b.TutorialAsked);
    EXPECT_EQ(a.TutorialCompleted, b.TutorialCompleted);
    EXPECT_EQ(a.Keys, b.Keys);
}

void ExpectSame(const QuestsSaveModel& a, const QuestsSaveModel& b) {
    EXPECT_EQ(a.MarkedQuestId(), b.MarkedQuestId());
    EXPECT_EQ(a.IslandDiscoveryType(), b.IslandDiscoveryType());
    // Guards the indexing below. A failed assert leaves only this helper, not the calling test.
    ASSERT_EQ(a.Statuses().size(), b.Statuses().size());
    for (std::size_t i = 0; i < a.Statuses().size(); ++i) {
        EXPECT_EQ(a.Statuses()[i].QuestId(), b.Statuses()[i].QuestId());
        EXPECT_EQ(a.Statuses()[i].Status(), b.Statuses()[i].Status());
        EXPECT_EQ(a.Statuses()[i].Objectives(), b.Statuses()[i].Objectives());
    }
}

void ExpectSame(const AllCreativeSlotsSaveModel& a, const AllCreativeSlotsSaveModel& b) {
    ASSERT_EQ(a.Slots.size(), b.Slots.size());
    for (std::size_t i = 0; i < a.Slots.size(); ++i) {
        const auto &x = a.Slots[i], &y = b.Slots[i];
        EXPECT_EQ(x.Number, y.Number);
        EXPECT_EQ(x.FileName, y.FileName);
        EXPECT_EQ(x.WorldName, y.WorldName);
        EXPECT_EQ(x.BiomeTypeNumber, y.BiomeTypeNumber);
        EXPECT_EQ(x.Seed, y.Seed);
        EXPECT_EQ(x.TimeOfDay, y.TimeOfDay);
        EXPECT_EQ(x.CreatedOnTimestamp, y.CreatedOnTimestamp);
        EXPECT_EQ(x.LastPlayedTimestamp, y.LastPlayedTimestamp);
    }
}

class SaveStorageTest : public TestSupport::PersistenceTest {
protected:
    // The key defaults to the one the files are written with. An empty salt leaves the field out,
    // so the settings' own default salt applies.
    std::unique_ptr<GamePersistenceSystem> Start(int method, const std::string& key = "correct horse", const std::string& salt = "") {
        nlohmann::json fields = {{"_saveMethod", method}, {"_encryptionKey", key}};
        if (!salt.empty()) fields["_saltText"] = salt;
        settings = Settings(fields);
        return std::make_unique<GamePersistenceSystem>(*settings);
    }
    // Folder names already end in a slash, so the result has two, as in the storage's own paths.
    std::string Path(const std::string& folder, const std::string& file) const {
        return dataDir.str() + "/CvnData/" + folder + "/" + file;
    }
    // A member and not a local, because the storage returned by Start was built from a reference
    // to it.
    std::unique_ptr<PersistenceSettingsData> settings;
};

}  // namespace

// Compares the file with a hand-built .NET binary object stream, so a change that still
// round-trips but breaks the layout is caught.
TEST_F(SaveStorageTest, TheAccountRecordIsWrittenInThePublishedBinaryLayout) {
    auto storage = Start(2);
    ASSERT_TRUE(storage->Account().Save(SampleAccount()));
    Bytes file = ReadBytes(Path("Permanent/", "account.save"));

    // Hand-assembled: SerializedStreamHeader, BinaryLibrary, ClassWithMembersAndTypes, MessageEnd.
    Bytes e;
    auto u8 = [&](std::uint8_t v) { e.push_back(v); };
    // Lowest byte first. The shift works on an unsigned copy, so -1 comes out as four FF bytes.
    auto i32 = [&](std::int32_t v) {
        for (int i = 0; i < 4; ++i) e.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    };
    auto i64 = [&](std::int64_t v) {
        for (int i = 0; i < 8; ++i) e.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
    };
    // Only lengths below 128 fit the single length byte written here. The assert leaves the
    // lambda, and the final comparison then fails as well.
    auto str = [&](const std::string& s) {
        ASSERT_LT(s.size(), 128u);
        u8(static_cast<std::uint8_t>(s.size()));
        e.insert(e.end(), s.begin(), s.end());
    };
    u8(0x00); i32(1); i32(-1); i32(1); i32(0);  // header: root id 1, header id -1, version 1.0
    const std::string library = "Tolvarin.Core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    ASSERT_EQ(library.size(), 68u);
    u8(0x0C); i32(2); str(library);  // library id 2
    // Object id 1 is the root id named in the header; the 7 is the number of members that follow.
    u8(0x05); i32(1); str("Tolvarin.Core.Persistence.AccountSaveModel"); i32(7);
    // The type bytes, primitive codes and values below all rely on this order.
    for (const char* m : {"Id", "Coins", "LastClaimTimestamp", "DailyLoginStreak", "TutorialAsked", "TutorialCompleted", "Keys"}) str(m);
    for (std::uint8_t t : {1, 0, 0, 0, 0, 0, 0}) u8(t);  // String, then six primitives
    for (std::uint8_t p : {8, 9, 8, 1, 1, 8}) u8(p);     // Int32, Int64, Int32, Boolean, Boolean, Int32
    i32(2);                                              // library id
    // The string is an object of its own and takes id 3, as 1 and 2 belong to the record and the
    // library.
    u8(0x06); i32(3); str(Guid);                         // Id: BinaryObjectString 3
    i32(1234); i64(1700000000); i32(3); u8(1); u8(0); i32(56);
    // The end marker; nothing may follow it, because the whole file is compared.
    u8(0x0B);
    EXPECT_EQ(file, e);
}

// Each record is written by one storage and read by another, so the values can only come from the
// files.
TEST_F(SaveStorageTest, EveryRecordRoundTripsInEveryMethod) {
    for (int method = 0; method < 4; ++method) {
        SCOPED_TRACE(MethodNames[method]);
        Corvane::Tools::CvnStorageInitializer::Reset();
        // Removes the previous method's files, which this method could not read.
        fs::remove_all(dataDir.path() / "CvnData");
        {
            auto storage = Start(method);
            EXPECT_TRUE(storage->Account().Save(SampleAccount()));
            EXPECT_TRUE(storage->Quests().Save(SampleQuests()));
            EXPECT_TRUE(storage->Rewards().Save(ClaimRewardSaveModel(4)));
            EXPECT_TRUE(storage->Recipes().Save(CraftRecipesSaveModel({5, 6, 7})));
            EXPECT_TRUE(storage->AllCreativeSlots().Save(SampleSlots()));
        }
        auto storage = Start(method);
        AccountSaveModel account;
        QuestsSaveModel quests;
        ClaimRewardSaveModel rewards;
        CraftRecipesSaveModel recipes;
        AllCreativeSlotsSaveModel slots;
        ASSERT_TRUE(storage->Account().TryLoad(account));
        ASSERT_TRUE(storage->Quests().TryLoad(quests));
        ASSERT_TRUE(storage->Rewards().TryLoad(rewards));
        ASSERT_TRUE(storage->Recipes().TryLoad(recipes));
        ASSERT_TRUE(storage->AllCreativeSlots().TryLoad(slots));
        ExpectSame(SampleAccount(), account);
        ExpectSame(SampleQuests(), quests);
        EXPECT_EQ(rewards.ChestCount(), 4);
        EXPECT_EQ(recipes.Ids(), (std::vector<int>{5, 6, 7}));
        ExpectSame(SampleSlots(), slots);

        Bytes file = ReadBytes(Path("Permanent/", "account.save"));
        std::string text(file.begin(), file.end());
        // Checked in both directions: the id must be readable in the plain files and absent from
        // the encrypted ones.
        bool encrypted = method == 1 || method == 3;
        EXPECT_EQ(text.find(Guid) == std::string::npos, encrypted) << "only the encrypted methods hide the record";
        if (method == 0) {
            // Id comes first and there is no white space; the final 0 is the first character of
            // the id.
            EXPECT_EQ(text.substr(0, 8), "{\"Id\":\"0");
        }
        EXPECT_TRUE(FilesNamed(".tmp").empty()) << "no temporary file is left behind";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "File account.save successfully saved!"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "File account.save successfully loaded!"));
    }
}

// The folder names end in a slash and the path adds another. The text form is pinned here,
// although the file system treats both spellings alike.
TEST_F(SaveStorageTest, RecordPathsHoldTheDoubledSlash) {
    auto storage = Start(2);
    EXPECT_EQ(CvnSaveLoadManager::DetermineSavePath("Permanent/"), dataDir.str() + "/CvnData/Permanent//");
    // SaveName belongs to the concrete class and not to the interface, hence the cast.
    EXPECT_EQ(static_cast<DefaultPersistence<AccountSaveModel>&>(storage->Account()).SaveName(), "account.save");
    EXPECT_FALSE(storage->Account().SaveExists());
    storage->Account().Save(SampleAccount());
    EXPECT_TRUE(fs::is_regular_file(dataDir.str() + "/CvnData/Permanent//account.save"));
    EXPECT_TRUE(storage->Account().SaveExists());
    storage->Quests().Save(SampleQuests());
    EXPECT_TRUE(fs::is_regular_file(dataDir.str() + "/CvnData/Saves//quests.save"));
    storage->AllCreativeSlots().Save(AllCreativeSlotsSaveModel());
    EXPECT_TRUE(fs::is_regular_file(dataDir.str() + "/CvnData/CreativeMode//creativeModeSlots.save"));
}

// Saving a record with nothing in it is refused, so a game that has not loaded its data yet cannot
// wipe a good file.
TEST_F(SaveStorageTest, ARecordWithoutDataLeavesTheOldFileByteIdentical) {
    auto storage = Start(2);
    ASSERT_TRUE(storage->Account().Save(SampleAccount()));
    ASSERT_TRUE(storage->Quests().Save(SampleQuests()));
    ASSERT_TRUE(storage->Recipes().Save(CraftRecipesSaveModel({1})));
    Bytes account = ReadBytes(Path("Permanent/", "account.save"));
    Bytes quests = ReadBytes(Path("Saves/", "quests.save"));
    Bytes recipes = ReadBytes(Path("Saves/", "recipes.save"));

    // An id of blanks counts as empty, even though the record has coins.
    EXPECT_FALSE(storage->Account().Save(AccountSaveModel(" \t ", 5, 0, 0, 0)));
    EXPECT_FALSE(storage->Account().Save(AccountSaveModel("", 5, 0, 0, 0)));
    EXPECT_FALSE(storage->Quests().Save(QuestsSaveModel({}, 0)));
    EXPECT_FALSE(storage->Recipes().Save(CraftRecipesSaveModel(std::vector<int>{})));
    EXPECT_EQ(ReadBytes(Path("Permanent/", "account.save")), account);
    EXPECT_EQ(ReadBytes(Path("Saves/", "quests.save")), quests);
    EXPECT_EQ(ReadBytes(Path("Saves/", "recipes.save")), recipes);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "File account.save not saved. Save model is empty!"));

    // The list of quests is still empty, but the changed discovery state is enough to count as
    // data.
    QuestsSaveModel raftOnly({}, 0);
    raftOnly.UpdateIslandDiscovery(IslandDiscoveryType::Raft);
    EXPECT_TRUE(storage->Quests().Save(raftOnly)) << "a discovery change is written before any quest status";
    QuestsSaveModel back;
    ASSERT_TRUE(storage->Quests().TryLoad(back));
    EXPECT_EQ(back.IslandDiscoveryType(), IslandDiscoveryType::Raft);

    ClaimRewardSaveModel rewards(0);
    // The count stops at zero; a negative one would swallow the next chest added.
    rewards.RemoveClaimRewardChest();
    EXPECT_EQ(rewards.ChestCount(), 0);
    rewards.AddClaimRewardChest();
    EXPECT_EQ(rewards.ChestCount(), 1);
    EXPECT_TRUE(storage->Rewards().Save(ClaimRewardSaveModel(0))) << "the reward record always has data";

    ASSERT_TRUE(storage->AllCreativeSlots().Save(AllCreativeSlotsSaveModel()));
    // Filled in advance, so the empty list afterwards proves that the load replaced the contents.
    AllCreativeSlotsSaveModel slots = SampleSlots();
    ASSERT_TRUE(storage->AllCreativeSlots().TryLoad(slots));
    EXPECT_TRUE(slots.Slots.empty()) << "an empty slot list is written and read back";
}

TEST_F(SaveStorageTest, DeletingLogsEvenWithoutAFileAndNewGameClearsTheSurvivalFolder) {
    auto storage = Start(2);
    // Nothing has been saved yet, and the delete still logs its line.
    storage->Rewards().DeleteSave();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "File rewards.save successfully deleted!"));
    storage->Quests().Save(SampleQuests());
    storage->Account().Save(SampleAccount());
    // Removes the Saves folder as a whole; the account lies under Permanent and is not touched.
    storage->DeleteSurvivalSave();
    EXPECT_FALSE(fs::exists(dataDir.str() + "/CvnData/Saves/"));
    EXPECT_TRUE(storage->Account().SaveExists()) << "the account survives a new game";
}

// One input is wrong at a time, for both encrypted methods. The failed load must not cost the
// player the file, since the right key could still open it.
TEST_F(SaveStorageTest, AWrongKeyOrSaltLoadsNothingAndKeepsTheFile) {
    struct Case {
        int method;
        const char* key;
        const char* salt;
    } cases[] = {{1, "another key", ""}, {1, "correct horse", "AnotherSaltOfSomeLength"},
                 {3, "another key", ""}, {3, "correct horse", "AnotherSaltOfSomeLength"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(MethodNames[c.method]) + " key " + c.key + " salt " + c.salt);
        fs::remove_all(dataDir.path() / "CvnData");
        Corvane::Tools::CvnStorageInitializer::Reset();
        // The storage is a temporary that is gone at the end of this statement, so the later one
        // starts afresh.
        Start(c.method)->Account().Save(SampleAccount());
        Bytes written = ReadBytes(Path("Permanent/", "account.save"));
        Corvane::Tools::CvnStorageInitializer::Reset();
        // Leaves only the messages of the failing load for the checks below.
        log.Clear();
        auto storage = Start(c.method, c.key, c.salt);
        AccountSaveModel account = SampleAccount();
        EXPECT_FALSE(storage->Account().TryLoad(account));
        EXPECT_TRUE(account.Id.empty()) << "the caller gets a default record";
        // A wrong key can be noticed while decrypting, or only when the resulting bytes make no
        // sense as a record, so both messages are accepted.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[CvnSaveLoadManager] Encryption key error: ") ||
                    log.Contains(Engine::LogLevel::Error, "[CvnSaveLoadManager] Deserialization error: "));
        auto kept = FilesNamed("account.save.damaged-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), written) << "the unreadable file is kept unchanged";
    }
}

// Sixteen combinations of method and damage. Whatever happens, the caller gets either a readable
// record or an empty one, and the damaged bytes are kept.
TEST_F(SaveStorageTest, DamagedRecordFilesLoadAsDefaultAndAreKeptAside) {
    // Valid files of each method, then damaged copies of them.
    std::vector<std::pair<std::string, std::function<Bytes(const Bytes&)>>> damage = {
        {"empty", [](const Bytes&) { return Bytes{}; }},
        {"truncated", [](const Bytes& b) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2)); }},
        {"garbage", [](const Bytes& b) { return Bytes(b.size(), 0xA5); }},
        {"one byte changed", [](const Bytes& b) {
             Bytes c = b;
             // Flips every bit of one byte a third of the way in, well inside the contents.
             c[c.size() / 3] ^= 0xFF;
             return c;
         }},
    };
    for (int method = 0; method < 4; ++method) {
        for (const auto& [name, damageFn] : damage) {
            SCOPED_TRACE(std::string(MethodNames[method]) + ", " + name);
            fs::remove_all(dataDir.path() / "CvnData");
            Corvane::Tools::CvnStorageInitializer::Reset();
            auto storage = Start(method);
            storage->Quests().Save(SampleQuests());
            std::string path = Path("Saves/", "quests.save");
            Bytes damaged = damageFn(ReadBytes(path));
            WriteBytes(path, damaged);

            // Filled in advance, so that empty statuses afterwards show that the record was reset.
            QuestsSaveModel quests = SampleQuests();
            bool loaded = storage->Quests().TryLoad(quests);
            if (loaded) {
                // A change the format cannot notice (inside a number) may still read.
                EXPECT_EQ(name, "one byte changed");
                // When the file still reads, nothing was set aside and the remaining checks do not
                // apply.
                continue;
            }
            EXPECT_TRUE(quests.Statuses().empty());
            auto kept = FilesNamed("quests.save.damaged-");
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(ReadBytes(kept[0]), damaged);
            // The damaged file was moved away, so this save creates quests.save anew.
            EXPECT_TRUE(storage->Quests().Save(SampleQuests())) << "the next save starts a fresh file";
            EXPECT_EQ(ReadBytes(kept[0]), damaged) << "and never touches the kept one";
        }
    }
}

// The stream carries its class name, and the loader compares it with the type asked for instead of
// forcing the fields to fit.
TEST_F(SaveStorageTest, AnotherRecordTypeInTheFileIsRefused) {
    auto storage = Start(2);
    storage->Rewards().Save(ClaimRewardSaveModel(3));
    // So far only the Saves folder has been created, and copy_file does not make folders.
    fs::create_directories(Path("Permanent/", ""));
    fs::copy_file(Path("Saves/", "rewards.save"), Path("Permanent/", "account.save"), fs::copy_options::overwrite_existing);
    AccountSaveModel account;
    EXPECT_FALSE(storage->Account().TryLoad(account));
    EXPECT_TRUE(log.Contains("unexpected class 'Tolvarin.Core.Persistence.ClaimRewardSaveModel'"));
}

TEST_F(SaveStorageTest, AnEncryptedMethodWithoutAKeyFallsBackToBinary) {
    // A key of blanks counts as no key. The error is logged when the storage starts, and the game
    // can still save.
    auto storage = Start(3, "   ");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "needs an encryption key"));
    storage->Account().Save(SampleAccount());
    Bytes file = ReadBytes(Path("Permanent/", "account.save"));
    ASSERT_FALSE(file.empty());
    // A zero byte opens the binary header, as in the layout test; an encrypted file would not be a
    // readable object graph.
    EXPECT_EQ(file[0], 0x00) << "written as a plain binary object graph";

    Corvane::Tools::CvnStorageInitializer::Reset();
    log.Clear();
    // The key is usable but the salt has only 5 characters. A key in the settings at the moment of
    // an error is the case where it might slip into the log.
    Start(1, "s3cr3t-Passw0rd", "short");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "salt text of at least 8 characters"));
    EXPECT_FALSE(log.Contains("s3cr3t-Passw0rd")) << "the key is never logged";
}

// The save method belongs to the process and not to one storage: the second asks for binary and
// still writes JSON. Otherwise two storages could leave files that the other cannot read.
TEST_F(SaveStorageTest, ASecondServiceKeepsTheMethodOfTheFirst) {
    auto first = Start(0);
    auto otherSettings = Settings({{"_saveMethod", 2}});
    GamePersistenceSystem second(*otherSettings);
    second.Rewards().Save(ClaimRewardSaveModel(2));
    Bytes file = ReadBytes(Path("Saves/", "rewards.save"));
    EXPECT_EQ(std::string(file.begin(), file.end()), "{\"<ChestCount>k__BackingField\":2}");
}

TEST_F(SaveStorageTest, TheShippedSettingsAssetHoldsTheDefaults) {
    // Reads the asset from the source tree through the normal asset database, so its field names
    // are checked along with the values.
    Engine::AssetDatabase db(TOLVARIN_SOURCE_DIR "/Assets/Data");
    auto* s = db.Load<PersistenceSettingsData>("Persistence/PersistenceSettings.json");
    ASSERT_NE(s, nullptr);
    // Built without reading any asset, so it holds the values set in code.
    PersistenceSettingsData defaults;
    EXPECT_EQ(s->SaveMethod(), CvnSaveLoadManagerMethods::Binary);
    EXPECT_EQ(s->EncryptionKey(), "");
    EXPECT_EQ(s->SaltText(), defaults.SaltText());
    EXPECT_EQ(s->SurvivalModeFolderName(), "Saves/");
    EXPECT_EQ(s->CreativeModeSlotsFolderName(), "Slots/");
    EXPECT_EQ(s->SaveIntervalInSeconds(), 60.0f);
    EXPECT_EQ(s->SaveMinTriggerInSeconds(), 3.0f);
}

TEST_F(SaveStorageTest, TextThatIsNotUtf8IsRepairedOnSaveSoTheNextLoadKeepsTheRecord) {
    for (int method = 0; method < 4; ++method) {
        SCOPED_TRACE(MethodNames[method]);
        fs::remove_all(dataDir.path() / "CvnData");
        Corvane::Tools::CvnStorageInitializer::Reset();
        auto storage = Start(method);
        AllCreativeSlotsSaveModel slots;
        // C3 announces a second byte but a space follows, and FF does not occur in UTF-8 at all.
        // Either one would make a strict reader refuse the whole record.
        slots.Slots.emplace_back(0, "saveslot0", "Caf\xC3 \xFF", 1, 7, 1800, 1700000000, 1700003600);
        ASSERT_TRUE(storage->AllCreativeSlots().Save(slots));
        AllCreativeSlotsSaveModel back;
        ASSERT_TRUE(storage->AllCreativeSlots().TryLoad(back));
        ASSERT_EQ(back.Slots.size(), 1u);
        // Each bad byte becomes the replacement character U+FFFD, stored as EF BF BD; the valid
        // text around it stays.
        EXPECT_EQ(back.Slots[0].WorldName, "Caf\xEF\xBF\xBD \xEF\xBF\xBD");
        EXPECT_TRUE(FilesNamed(".damaged-").empty());
    }
}

TEST_F(SaveStorageTest, RecordNamesCannotReachOutsideTheirFolder) {
    auto storage = Start(2);
    // Climbing out through the file name, through the folder or from inside it, a folder within
    // the file name, an absolute folder and an empty one.
    const std::pair<const char*, const char*> names[] = {
        {"../../../x.save", "Saves/"}, {"x.save", "../../"}, {"x.save", "Saves/../../"}, {"a/x.save", "Saves/"},
        {"..", "Saves/"},             {"x.save", "/tmp/"},  {"x.save", ""},
    };
    for (auto [file, folder] : names) {
        SCOPED_TRACE(std::string(folder) + file);
        std::string error;
        // Calls the manager directly, because the record services use fixed names and could not
        // pass such ones on.
        EXPECT_FALSE(Corvane::Tools::CvnSaveLoadManager::Save(SampleQuests(), file, folder, error));
        EXPECT_NE(error.find("is not a plain folder and file name"), std::string::npos) << error;
        QuestsSaveModel out;
        // A refused name reads as a missing file, so a caller goes on with a default record and no
        // file is set aside.
        EXPECT_EQ(Corvane::Tools::CvnSaveLoadManager::Load(out, file, folder, error), Corvane::Tools::CvnLoadStatus::Missing);
        Corvane::Tools::CvnSaveLoadManager::DeleteSave(file, folder);
    }
    // Where ../../ would lead from the CvnData folder: one level above the temporary data folder.
    // The search below covers names that would stay inside it.
    EXPECT_FALSE(fs::exists(dataDir.path().parent_path() / "x.save"));
    EXPECT_FALSE(fs::exists("/tmp/x.save"));
    EXPECT_TRUE(FilesNamed("x.save").empty());
    // The folders the game uses are plain, nested ones included.
    std::string error;
    // A slash between folder names is allowed, so the check must not simply refuse every nested
    // folder.
    EXPECT_TRUE(Corvane::Tools::CvnSaveLoadManager::Save(SampleQuests(), "q.save", "Saves/World/", error)) << error;
}
