// Crafted inputs that once crashed a loader, ran it out of memory or made it write
// outside the data folder: each is refused with a clear error and changes nothing.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Serialization/BinaryStream.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/Nrbf.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/FontFile.h"
#include "Support/AllocationPeak.h"
#include "Support/TempDir.h"

using namespace Engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The stream is 17 bytes of header, 100 passes of 14 bytes and one closing byte: 1418 bytes that
// claim 104,857,600 elements. The reader has to weigh the claimed counts against the stream's size
// before it makes room for them.
TEST(ObjectGraphBudget, NullRunsCannotMakeASmallStreamAllocateGigabytes) {
    Nrbf::ClassLayout node;
    node.name = "T.Node";
    node.library = "T, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    node.members.push_back({"Text", Nrbf::MemberType::String()});
    Bytes b;
    ByteWriter w(b);
    w.Write<std::uint8_t>(0);
    for (std::int32_t v : {1, -1, 1, 0}) w.Write(v);
    // A hundred text arrays of 2^20 elements, each covered by one five-byte null run.
    for (int i = 0; i < 100; ++i) {
        w.Write<std::uint8_t>(17);
        // Ids 10 to 109 are all different, so a repeated id cannot be the reason for the refusal.
        w.Write<std::int32_t>(10 + i);
        w.Write<std::int32_t>(1 << 20);
        w.Write<std::uint8_t>(14);
        w.Write<std::int32_t>(1 << 20);
    }
    w.Write<std::uint8_t>(11);
    Nrbf::Document doc;
    std::string error;
    // Starts as true so that the check below fails unless the reader really ran and returned
    // false.
    bool ok = true;
    auto peak = TestSupport::PeakAllocatedBytes([&] { ok = Nrbf::TryRead(b, node, doc, error); });
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("more array elements than a stream of this size holds"), std::string::npos) << error;
    // The peak may be unavailable; the refusal and its message are checked either way.
    if (peak) {
        // At one byte an element, a single one of these arrays would already reach this limit of
        // 2^20 bytes, so not even the first may be expanded.
        EXPECT_LT(*peak, 1 << 20) << "bytes held while refusing a " << b.size() << "-byte stream";
    }
}

TEST(TextRepair, TextThatIsNotUtf8IsRepairedWhenWrittenSoItReadsBack) {
    // Valid text must come through unchanged, and each rejected byte becomes one replacement
    // character, EF BF BD. The overlong pair C0 AF gives two of them and the three-byte surrogate
    // gives three.
    struct Case {
        std::string text, expected;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"cut \xC3", "cut \xEF\xBF\xBD"},
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        Bytes b;
        ByteWriter(b).WriteString(c.text);
        ByteReader r(b);
        std::string back, problem;
        // The reader must accept what the writer produced, so the repair has to happen while
        // writing.
        ASSERT_TRUE(r.ReadString(back, 1024, &problem)) << problem;
        EXPECT_EQ(back, c.expected);
    }
    // The same rule for JSON: a text value with a stray lead byte must still be dumped as
    // something the parser accepts.
    nlohmann::json j = {{"name", "bad \xC3"}};
    nlohmann::json back;
    std::string error;
    EXPECT_TRUE(Json::TryParse(Json::Dump(j), back, error)) << error;
}

class JsonTestAsset : public DataAsset {
public:
    double height = 0;
    void Read(const AssetReader& r) override { r.Optional("height", height); }
};

TEST(JsonExceptions, NumbersPastADoubleAreErrorsNotTerminations) {
    // Two numbers beyond the largest double, about 1.8e308, one byte that is not UTF-8 and one
    // array cut off. All four must come back as an error message and not as an exception leaving
    // the parser.
    const std::string texts[] = {"{\"height\": 1e999, \"title\": \"x\"}", "[-1e400]", "{\"a\": \"\xFF\"}", "{\"a\": [1, 2"};
    for (const std::string& text : texts) {
        nlohmann::json j;
        std::string error;
        EXPECT_FALSE(Json::TryParse(text, j, error)) << text;
        EXPECT_FALSE(error.empty());

        std::string inputError;
        // The same texts through a caller of the parser: it returns null, and the message begins
        // with the path it was given.
        EXPECT_EQ(InputActionAsset::TryParse(text, "Input/Actions.json", inputError), nullptr);
        EXPECT_NE(inputError.find("Input/Actions.json: not valid JSON"), std::string::npos) << inputError;
    }
    TestSupport::TempDir dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "Data/Big.json", texts[0]));
    AssetDatabase db(dir / "Data");
    std::string error;
    // The same bad number once more, this time from a file on disk through the asset database.
    EXPECT_EQ(db.TryLoad<JsonTestAsset>("Big.json", error), nullptr);
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
}

// The first 33 bytes of a PNG: signature and header chunk of the given size.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores numbers with the high byte first, so a width of 65535 becomes 00 00 FF FF.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
    // Five bytes that complete the header's 13, then four zeros where the chunk's checksum goes.
    // With 16 bytes before the two sizes and 8 for them, that makes 33.
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

TEST(TextureFiles, OnlyPngIsDecodedAndItsSizeIsCheckedFirst) {
    // Width and height are stored low byte first: FF FF is 65535, and 3F 04 is 0x043F, or 1087.
    // The file is then padded to 106 bytes, the size its own header states.
    Bytes bmp = {'B', 'M', 106, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0x3F, 0x04, 0, 0, 1, 0, 32, 0};
    bmp.resize(106, 0);
    Bytes bigChunk = PngHeader(16, 16);
    // The chunk declares 0x1FFFFF00 bytes, which is 536,870,656, and only four follow. The length
    // has to be compared with what is left of the file before it is used.
    bigChunk.insert(bigChunk.end(), {0x1F, 0xFF, 0xFF, 0x00, 'I', 'D', 'A', 'T', 0x78, 0x5E, 0x63, 0x18});
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "empty image file"},
        {"a bitmap header of 65535 x 1087", bmp, "not a PNG image"},
        {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a PNG image"},
        {"a PNG wider than any texture", PngHeader(65535, 1), "outside 1 to 4096"},
        {"a PNG with no pixels", PngHeader(0, 10), "outside 1 to 4096"},
        {"a PNG header and nothing after", PngHeader(16, 16), "cut short before its end chunk"},
        {"a data chunk declaring half a gigabyte", bigChunk, "chunk runs past the end of the file"},
    };
    // The headers with bad sizes are also cut short, yet the size error is the one expected, so
    // the size check must come before the check for missing chunks. The 16 by 16 header passes the
    // first and fails the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Texture2D> tex;
        std::string error;
        EXPECT_FALSE(Texture2D::TryLoadFromBytes(c.bytes, tex, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string file;
    // The first ".." only undoes "Textures"; the second would leave the Assets folder. An absolute
    // path is refused as well, while a "." step is simply dropped.
    EXPECT_FALSE(Paths::TryAssetFile("Textures/../../x.png", file));
    EXPECT_FALSE(Paths::TryAssetFile("/etc/x.png", file));
    ASSERT_TRUE(Paths::TryAssetFile("Textures/./blocks.png", file));
    EXPECT_EQ(file, Paths::AssetsPath() + "/Textures/blocks.png");
    LogCapture capture;
    // The loader that takes an asset path reports the same refusal through the log and a null
    // result.
    EXPECT_EQ(Texture2D::LoadAsset("Textures/../../x.png"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "texture paths stay inside the Assets folder"));
}

// An installed system font, not one that comes with the tests: where it is absent, the test stops
// at its first ASSERT.
const char* SystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(FontFiles, DamagedFontsAreRefusedBeforeStbReadsThem) {
    Bytes good;
    ASSERT_TRUE(Files::ReadAll(SystemFont, good));
    FontFileInfo info;
    std::string error;
    // The undamaged font has to pass first, or the refusals below would prove nothing about the
    // damage.
    ASSERT_TRUE(ValidateFontFile(good, info, error)) << error;
    EXPECT_GT(info.numGlyphs, 1000);

    // Font files store numbers with the high byte first.
    auto be32 = [](Bytes& b, std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
    };
    // Finds a table's directory entry in the undamaged font. The table count is in bytes 4 and 5,
    // and the 16-byte entries start at byte 12, so the third is at 44. The result 0 means the tag
    // was not found and can never be a real entry. Positions found here also hold in the damaged
    // copies, which keep the same layout.
    auto tableRecord = [&](const char* tag) {
        std::size_t count = std::size_t{good[4]} << 8 | good[5];
        for (std::size_t i = 0; i < count; ++i)
            if (std::equal(tag, tag + 4, good.begin() + static_cast<long>(12 + 16 * i))) return 12 + 16 * i;
        return std::size_t{0};
    };
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "empty"});
    // Forty bytes hold the 12-byte header, one whole entry and 12 bytes of the second, so the
    // directory itself is incomplete.
    cases.push_back({"cut inside the table directory", Bytes(good.begin(), good.begin() + 40), "table directory runs past"});
    cases.push_back({"cut in the middle", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), "runs past the end"});
    {
        Bytes b = good;
        // Byte 8 of an entry holds the table's offset. Moved to four bytes before the end, the
        // table keeps its length and no longer fits.
        be32(b, tableRecord("loca") + 8, static_cast<std::uint32_t>(b.size()) - 4);
        cases.push_back({"glyph locations moved past the end", b, "'loca' runs past the end"});
    }
    {
        Bytes b = good;
        // Changing one letter of the tag hides the table while its data stays in the file.
        b[tableRecord("cmap")] = 'x';
        cases.push_back({"no character map", b, "'cmap' is missing"});
    }
    {
        Bytes b = good;
        std::size_t hhea = tableRecord("hhea");
        // Follows the entry's offset to the table itself, whose bytes 34 and 35 give the number of
        // horizontal metrics. Set to 65535 at four bytes each, they would need 262,140 bytes, more
        // than the metrics table has.
        std::uint32_t at = std::uint32_t{b[hhea + 8]} << 24 | std::uint32_t{b[hhea + 9]} << 16 | std::uint32_t{b[hhea + 10]} << 8 | b[hhea + 11];
        b[at + 34] = 0xFF;
        b[at + 35] = 0xFF;
        cases.push_back({"more metrics than the metrics table holds", b, "'hmtx' is shorter"});
    }
    // Keeps the full size, so only the content can be the reason for the refusal.
    cases.push_back({"not a font", Bytes(good.size(), 0x41), "not a TrueType font"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ValidateFontFile(c.bytes, info, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    // A damaged font file falls back to the shipped font, with an error naming the file.
    TestSupport::TempDir dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "Broken.ttf", std::string()));
    LogCapture capture;
    auto font = Font::Load((dir / "Broken.ttf").string());
    ASSERT_NE(font, nullptr);
    // The very same font object is expected, not a second copy of the shipped font.
    EXPECT_EQ(font, Font::Default());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Broken.ttf: the file is empty; using the shipped font instead"));
    EXPECT_GT(font->Advance('A', 20.0f), 0.0f);
}

// Moves the process-wide data folder into a temporary directory for one test. The old path is read
// when the fixture is built, before SetUp replaces it, and TearDown puts it back even after a
// failed ASSERT.
class DataFolderLinks : public ::testing::Test {
protected:
    void SetUp() override { Paths::SetPersistentDataPath((root / "data").string()); }
    void TearDown() override { Paths::SetPersistentDataPath(saved); }

    std::string saved = Paths::PersistentDataPath();
    TestSupport::TempDir root;
};

TEST_F(DataFolderLinks, APlantedLinkChangesNothingOutsideTheDataFolder) {
    namespace fs = std::filesystem;
    fs::create_directories(root / "data/CvnData/Saves");
    fs::create_directories(root / "outside");
    const fs::path victim = root / "outside/victim.txt";
    ASSERT_TRUE(Files::WriteAtomic(victim, std::string("untouched")));
    // symlink_status does not follow links, so this also notices the victim itself being replaced
    // by a link with the same text behind it.
    auto unchanged = [&] {
        std::string text;
        return fs::is_regular_file(fs::symlink_status(victim)) && Files::ReadAll(victim, text) && text == "untouched";
    };

    // At the temporary name: the link is replaced, never written through.
    const fs::path save = root / "data/CvnData/Saves/account.save";
    // WriteAtomic uses this name for its temporary file, so a write that followed the link would
    // land in the victim.
    fs::create_symlink(victim, save.string() + ".tmp");
    ASSERT_TRUE(Files::WriteAtomic(save, std::string("account")));
    EXPECT_TRUE(unchanged());
    // Asked without following links, so that a leftover link counts as something still being
    // there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(save.string() + ".tmp")));

    // At the save itself: not read through, and replaced by the write.
    fs::remove(save);
    fs::create_symlink(victim, save);
    std::string text, error;
    EXPECT_FALSE(Files::ReadAll(save, text, &error));
    EXPECT_NE(error.find("is a link"), std::string::npos) << error;
    ASSERT_TRUE(Files::WriteAtomic(save, std::string("account")));
    EXPECT_TRUE(unchanged());
    // The write put a real file in place of the link, so later reads of the save work again.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save)));

    // A save folder that is a link out of the data folder is refused for both.
    fs::create_directory_symlink(root / "outside", root / "data/CvnData/World");
    EXPECT_FALSE(Files::WriteAtomic(root / "data/CvnData/World/victim.txt", std::string("x"), &error));
    EXPECT_NE(error.find("is a link that leaves the data folder"), std::string::npos) << error;
    EXPECT_FALSE(Files::ReadAll(root / "data/CvnData/World/victim.txt", text, &error));
    EXPECT_TRUE(unchanged());

    // Outside the data folder links are the user's own business.
    EXPECT_TRUE(Files::ReadAll(victim, text));
}

TEST(DamagedCopies, TheNewestAreKeptAndNoneIsOverwritten) {
    TestSupport::TempDir dir;
    const auto file = dir / "quests.save";
    // Runs five past the limit. The numbers go on rising although older copies are being removed,
    // so a number is not used again.
    for (int n = 1; n <= static_cast<int>(Files::MaxDamagedCopies) + 5; ++n) {
        ASSERT_TRUE(Files::WriteAtomic(file, "damaged " + std::to_string(n)));
        auto aside = Files::MoveAside(file);
        ASSERT_EQ(aside.filename().string(), "quests.save.damaged-" + std::to_string(n));
    }
    // A copy numbered far past the rest: the next one goes after it, never over one.
    ASSERT_TRUE(Files::WriteAtomic(dir / "quests.save.damaged-999", std::string("old copy")));
    ASSERT_TRUE(Files::WriteAtomic(file, std::string("newest")));
    // The next number is one more than the highest present, 999 + 1, and not the first one free.
    EXPECT_EQ(Files::MoveAside(file).filename().string(), "quests.save.damaged-1000");
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) kept.push_back(e.path().filename().string());
    // MoveAside renamed the save itself away, so the copies are all that is left in the folder to
    // count.
    EXPECT_EQ(kept.size(), Files::MaxDamagedCopies);
    std::string text;
    ASSERT_TRUE(Files::ReadAll(dir / "quests.save.damaged-1000", text));
    EXPECT_EQ(text, "newest");
    EXPECT_TRUE(Files::ReadAll(dir / "quests.save.damaged-999", text));
    // Copies with the lowest numbers are dropped first, while the two with the highest survive.
    EXPECT_FALSE(std::filesystem::exists(dir / "quests.save.damaged-1"));
}

}  // namespace
