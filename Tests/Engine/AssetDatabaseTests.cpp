// Data assets: loading once, references, and errors that name the file and the field.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Support/TempDir.h"

using namespace Engine;

namespace {

// Checks AssetDatabase against small JSON files written to a temporary folder. The asset types
// give the loader numbers, text, a list, a nested struct and a reference to another asset, and
// each pulls its values through an AssetReader in Read. The tests write files below Data, load
// them by a path counted from Data, then look at the returned pointer and the error text. A file
// has to be written before the load that reads it, and so does a file it refers to.
struct TestTint {
    float strength = 0;
    glm::vec3 colour{0.0f};
    void Read(const AssetReader& r) {
        r.Field("strength", strength);
        r.Optional("colour", colour);
    }
};

class TestBiome : public DataAsset {
public:
    int height = 0;
    std::string title;
    std::vector<int> layers;
    TestTint tint;
    // JSON gives this as a path or null. The path counts from Data and not from the referring
    // file's folder: Biomes/Meadow.json writes "Biomes/Shore.json", not "Shore.json".
    TestBiome* next = nullptr;
    // Never read from JSON. OnEnable derives it from height, so a height of 4 gives 8 only if Read
    // came first; the other order would leave 0.
    int doubled = 0;

    // Field makes a missing entry an error, while Optional keeps the member's default. An optional
    // entry that is present is still checked, so "layers": [1, "two"] fails the load.
    void Read(const AssetReader& r) override {
        r.Field("height", height);
        r.Field("title", title);
        r.Optional("layers", layers);
        r.Optional("tint", tint);
        r.Optional("next", next);
    }
    void OnEnable() override { doubled = height * 2; }
};
ENGINE_REGISTER_ASSET(TestBiome);

// Has no registration of its own, so a file loaded as TestShape must name a concrete type in
// "$type". The s.json row below leaves it out and expects an error.
class TestShape : public DataAsset {};

class TestCircle : public TestShape {
public:
    float radius = 0;
    void Read(const AssetReader& r) override { r.Field("radius", radius); }
};
ENGINE_REGISTER_ASSET(TestCircle);

class AssetDatabaseTest : public ::testing::Test {
protected:
    // Takes the path as the database sees it, without the Data prefix. A failed ASSERT returns
    // from this helper alone, and gtest needs the void return type for that.
    void Write(const std::string& path, const std::string& json) {
        ASSERT_TRUE(Files::WriteAtomic(dir / ("Data/" + path), json));
    }
    // Must stay declared before db: members are built in this order, and db's initializer uses
    // dir. Destruction runs in reverse, so db is gone before the folder object.
    TestSupport::TempDir dir;
    AssetDatabase db{dir / "Data"};
};

TEST_F(AssetDatabaseTest, LoadsOnceAndResolvesReferencesToTheSharedAsset) {
    Write("Biomes/Meadow.json", R"({"height": 4, "title": "Meadow", "layers": [1, 2, 3],
                                   "tint": {"strength": 0.5, "colour": [0.1, 0.2, 0.3]},
                                   "next": "Biomes/Shore.json"})");
    Write("Biomes/Shore.json", R"({"height": 1, "title": "Shore", "next": null})");
    std::string error;
    // This one call also brings in Shore.json through "next", which is why both files are written
    // first.
    auto* meadow = db.TryLoad<TestBiome>("Biomes/Meadow.json", error);
    ASSERT_NE(meadow, nullptr) << error;
    EXPECT_EQ(meadow->name(), "Meadow");
    EXPECT_EQ(meadow->assetPath(), "Biomes/Meadow.json");
    EXPECT_EQ(meadow->layers, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(meadow->tint.colour.z, 0.3f);
    EXPECT_EQ(meadow->doubled, 8) << "OnEnable runs after the fields are read";
    auto* shore = db.TryLoad<TestBiome>("Biomes/Shore.json", error);
    EXPECT_EQ(meadow->next, shore) << "a reference is the same shared asset";
    EXPECT_EQ(shore->next, nullptr);
    EXPECT_EQ(db.TryLoad<TestBiome>("Biomes/./Meadow.json", error), meadow) << "one asset per path";
    // Vectors are compared, so the order counts too, and each entry keeps its folder.
    EXPECT_EQ(db.ListAssets("Biomes"), (std::vector<std::string>{"Biomes/Meadow.json", "Biomes/Shore.json"}));
}

TEST_F(AssetDatabaseTest, TypeNameChoosesTheSubclass) {
    Write("Shapes/Ring.json", R"({"$type": "TestCircle", "radius": 2.5})");
    std::string error;
    auto* shape = db.TryLoad<TestShape>("Shapes/Ring.json", error);
    ASSERT_NE(shape, nullptr) << error;
    auto* circle = dynamic_cast<TestCircle*>(shape);
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius, 2.5f);
    // Ring.json has already been loaded as a shape here. Asking for the same path as an unrelated
    // type must give null and an error, not a pointer of the wrong type.
    EXPECT_EQ(db.TryLoad<TestBiome>("Shapes/Ring.json", error), nullptr);
    EXPECT_NE(error.find("not of the expected type"), std::string::npos) << error;
}

// One row of the error table: the files to create, the path to load and the fragments the message
// must hold. The list of files is empty where the path itself is at fault or nothing exists there.
struct BadAsset {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // path below Data, content
    std::string load;
    std::vector<std::string> mentions;  // each must appear in the error
};

TEST_F(AssetDatabaseTest, ErrorsNameTheFileAndTheField) {
    // The two required fields without braces, so a row can append one faulty field and close the
    // object. The error can then come only from what was appended.
    const std::string ok = R"("height": 1, "title": "t")";
    // Field names in errors spell out the way to the value: a dot enters a nested object and
    // brackets hold an index from zero, so "two" in [1, "two"] is layers[1]. When a referenced
    // file is at fault, both ends must show: a.json with field 'next', then b.json with its own
    // field 'title'.
    const BadAsset cases[] = {
        {"missing field", {{"a.json", R"({"title": "t"})"}}, "a.json", {"a.json", "field 'height'", "is missing"}},
        {"wrong type", {{"a.json", R"({"height": "tall", "title": "t"})"}}, "a.json",
         {"a.json", "field 'height'", "whole number"}},
        {"fraction for a whole number", {{"a.json", R"({"height": 1.5, "title": "t"})"}}, "a.json",
         {"field 'height'", "whole number"}},
        {"out of range", {{"a.json", R"({"height": 99999999999, "title": "t"})"}}, "a.json",
         {"field 'height'", "out of range"}},
        {"wrong type in a list", {{"a.json", "{" + ok + R"(, "layers": [1, "two"]})"}}, "a.json",
         {"field 'layers[1]'", "whole number"}},
        {"missing field in a nested object", {{"a.json", "{" + ok + R"(, "tint": {"colour": [1, 1, 1]}})"}}, "a.json",
         {"field 'tint.strength'", "is missing"}},
        {"number too big for a float", {{"a.json", "{" + ok + R"(, "tint": {"strength": 1e300}})"}}, "a.json",
         {"field 'tint.strength'", "out of range"}},
        {"short vector", {{"a.json", "{" + ok + R"(, "tint": {"strength": 1, "colour": [1, 1]}})"}}, "a.json",
         {"field 'tint.colour'", "3 numbers"}},
        {"bad reference", {{"a.json", "{" + ok + R"(, "next": "Nowhere/b.json"})"}}, "a.json",
         {"a.json", "field 'next'", "Nowhere/b.json", "not found"}},
        {"reference of the wrong kind",
         {{"a.json", "{" + ok + R"(, "next": "c.json"})"}, {"c.json", R"({"$type": "TestCircle", "radius": 1})"}},
         "a.json", {"a.json", "field 'next'", "c.json", "not of the expected type"}},
        {"reference that is no path", {{"a.json", "{" + ok + R"(, "next": 5})"}}, "a.json",
         {"field 'next'", "path of an asset"}},
        {"broken referenced asset", {{"a.json", "{" + ok + R"(, "next": "b.json"})"}, {"b.json", R"({"height": 1})"}},
         "a.json", {"a.json", "field 'next'", "b.json: field 'title' is missing"}},
        {"unknown type", {{"a.json", R"({"$type": "NoSuchBiome"})"}}, "a.json",
         {"a.json", "field '$type'", "NoSuchBiome"}},
        {"type that is no text", {{"a.json", R"({"$type": 3})"}}, "a.json", {"a.json", "field '$type'"}},
        {"abstract type without a type name", {{"s.json", R"({"radius": 1})"}}, "s.json",
         {"s.json", "field '$type' is missing"}},
        {"reference cycle",
         {{"a.json", "{" + ok + R"(, "next": "b.json"})"}, {"b.json", "{" + ok + R"(, "next": "a.json"})"}}, "a.json",
         {"a.json", "field 'next'", "b.json", "refers back to itself"}},
        {"self reference", {{"a.json", "{" + ok + R"(, "next": "./a.json"})"}}, "a.json", {"refers back to itself"}},
        {"malformed JSON", {{"a.json", R"({"height": 1,)"}}, "a.json", {"a.json", "not valid JSON"}},
        {"not an object", {{"a.json", "[1, 2]"}}, "a.json", {"a.json", "expected a JSON object"}},
        {"missing file", {}, "Biomes/None.json", {"Biomes/None.json", "not found"}},
        {"path leaving the Data folder", {}, "../secret.json", {"../secret.json", "inside the Data folder"}},
        {"path leaving through a folder", {}, "Biomes/../../secret.json", {"inside the Data folder"}},
        {"absolute path", {}, "/etc/hostname", {"inside the Data folder"}},
        {"reference leaving the Data folder", {{"a.json", "{" + ok + R"(, "next": "../../a.json"})"}}, "a.json",
         {"a.json", "field 'next'", "inside the Data folder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows reuse names such as a.json, so each gets its own folder and database; otherwise
        // files and loaded assets of an earlier row could decide the result.
        TestSupport::TempDir root;
        AssetDatabase fresh(root / "Data");
        for (auto& [path, text] : c.files) ASSERT_TRUE(Files::WriteAtomic(root / ("Data/" + path), text));
        std::string error;
        // The requested type is a template argument and can't come from the table, so the file
        // name s.json selects TestShape. The cast gives both branches the common type DataAsset*.
        DataAsset* loaded = c.load == "s.json" ? static_cast<DataAsset*>(fresh.TryLoad<TestShape>(c.load, error))
                                               : fresh.TryLoad<TestBiome>(c.load, error);
        EXPECT_EQ(loaded, nullptr);
        for (auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << "'" << m << "' not in: " << error;
    }
}

TEST_F(AssetDatabaseTest, LoadLogsTheFailureOnceAndLoadOrThrowThrows) {
    Write("a.json", R"({"title": "t"})");
    LogCapture log;
    EXPECT_EQ(db.Load<TestBiome>("a.json"), nullptr);
    EXPECT_EQ(log.Count("field 'height' is missing"), 1);
    EXPECT_THROW(db.LoadOrThrow<TestBiome>("a.json"), AssetError);
    // Replaces the file under the same path and keeps the same db, so the next load can succeed
    // only by reading the disk again.
    Write("a.json", R"({"title": "t", "height": 3})");
    EXPECT_NE(db.Load<TestBiome>("a.json"), nullptr) << "a failed load is not remembered";
}

TEST(AssetPathTest, NormalizedPathsStayInsideTheDataFolder) {
    // A null second entry means the path must be refused. "a/c/../b.json" drops c and stays
    // inside, while "a/../../b.json" climbs one level above the root. "..b.json" is an ordinary
    // file name, so a test for leading dots alone would refuse too much.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b.json", "a/b.json"},     {"a/./b.json", "a/b.json"}, {"a//b.json", "a/b.json"},
        {"a/c/../b.json", "a/b.json"}, {"..b.json", "..b.json"},
        {"../b.json", nullptr},       {"a/../../b.json", nullptr}, {"/b.json", nullptr},
        {"", nullptr},                {"a/", nullptr},             {"..", nullptr},
    };
    for (auto [in, expected] : cases) {
        std::string out;
        bool ok = AssetDatabase::TryNormalizePath(in, out);
        EXPECT_EQ(ok, expected != nullptr) << in;
        // The check on expected also keeps a null pointer out of the string comparison when a path
        // is wrongly accepted.
        if (ok && expected) {
            EXPECT_EQ(out, expected) << in;
        }
    }
}

}  // namespace
