// The data folder and atomic writes.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Platform/Files.h"
#include "Support/TempDir.h"

using namespace Engine;

namespace {

// Lists one folder without going into subfolders. The names are sorted because directory iteration
// has no fixed order, and the tests compare whole lists.
std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FilesTest, WriteAtomicReplacesTheTargetAndLeavesNoTemporaryFile) {
    TestSupport::TempDir dir;
    auto target = dir / "save.dat";
    ASSERT_TRUE(Files::WriteAtomic(target, std::string("first version, quite long")));
    // The second text is much shorter than the first, 6 bytes against 25, so any tail left over
    // from the old content would show up when it is read back.
    ASSERT_TRUE(Files::WriteAtomic(target, std::string("second")));
    std::string text;
    ASSERT_TRUE(Files::ReadAll(target, text));
    EXPECT_EQ(text, "second") << "the old content is replaced, not overwritten in place";
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"save.dat"});
}

TEST(FilesTest, WriteAtomicCreatesMissingFoldersAndKeepsBytes) {
    TestSupport::TempDir dir;
    // None of the folders on the way exist yet, and the doubled slash must count as one separator.
    auto target = dir / "CvnData/Island//chunk.bin";
    // Zeros would end a C string early, and 10 and 13 are the line end characters that a text mode
    // could translate. All must come back unchanged.
    std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 10, 13};
    ASSERT_TRUE(Files::WriteAtomic(target, bytes));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(Files::ReadAll(target, back));
    EXPECT_EQ(back, bytes);
    ASSERT_TRUE(Files::WriteAtomic(dir / "empty", std::string()));
    // The vector still holds the seven bytes read before, so this also shows that reading an empty
    // file clears the output.
    ASSERT_TRUE(Files::ReadAll(dir / "empty", back));
    EXPECT_TRUE(back.empty());
}

TEST(FilesTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    TestSupport::TempDir dir;
    // The target is a folder with content: rename cannot replace it.
    auto target = dir / "blocked";
    // The inner folder matters: a rename may replace an empty folder in some cases, but not one
    // with content.
    std::filesystem::create_directories(target / "inside");
    std::string error;
    EXPECT_FALSE(Files::WriteAtomic(target, std::string("data"), &error));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    // A failed write must leave what stood at the target as it was, down to the folder inside it.
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"blocked"}) << "the temporary file is removed";

    // A parent that is a file cannot hold the target.
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", std::string("keep")));
    // Fails at creating the parent and not at the rename, so both ways to fail are covered. The
    // file in the way must keep its content.
    EXPECT_FALSE(Files::WriteAtomic(dir / "plain" / "child", std::string("x"), &error));
    std::string kept;
    ASSERT_TRUE(Files::ReadAll(dir / "plain", kept));
    EXPECT_EQ(kept, "keep");
}

TEST(FilesTest, WriteNewFilesWritesTheWholeSetAndNeverThroughALink) {
    TestSupport::TempDir dir;
    const auto folder = dir / "staging";
    std::filesystem::create_directories(folder);
    // A stale file and a link planted at two of the names: both are replaced, and the
    // file the link points at is left alone.
    ASSERT_TRUE(Files::WriteAtomic(folder / "1.save", std::string("stale and longer than the new one")));
    ASSERT_TRUE(Files::WriteAtomic(dir / "victim", std::string("victim")));
    std::filesystem::create_symlink(dir / "victim", folder / "2.save");
    // More files than the flushers share out evenly, and more than are kept open at once.
    std::vector<std::string> contents;
    std::vector<Files::NewFile> files;
    // Contents differ in length and text: file 0 holds "0" and file 13 holds six x's and then
    // "13". A file written with its neighbour's data or size would not match.
    for (int i = 0; i < 300; ++i) contents.push_back(std::string(static_cast<std::size_t>(i % 7), 'x') + std::to_string(i));
    // Each entry points into the strings of contents without owning them, so that vector is filled
    // completely first. Growing it later could move the strings and leave the pointers dangling.
    for (int i = 0; i < 300; ++i) files.push_back({std::to_string(i) + ".save", contents[static_cast<std::size_t>(i)].data(), contents[static_cast<std::size_t>(i)].size()});
    std::string error;
    ASSERT_TRUE(Files::WriteNewFiles(folder, files, &error)) << error;
    // Steps of 37 sample nine files spread over the set, from 0 to 296, and not just its
    // beginning.
    for (int i = 0; i < 300; i += 37) {
        std::string back;
        ASSERT_TRUE(Files::ReadAll(folder / files[static_cast<std::size_t>(i)].name, back));
        EXPECT_EQ(back, contents[static_cast<std::size_t>(i)]);
    }
    std::string text;
    ASSERT_TRUE(Files::ReadAll(folder / "1.save", text));
    EXPECT_EQ(text, contents[1]);
    // The link itself was replaced by a regular file. Opening it for writing would have followed
    // it and changed victim.
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "2.save"));
    ASSERT_TRUE(Files::ReadAll(dir / "victim", text));
    EXPECT_EQ(text, "victim");
    EXPECT_EQ(Names(folder).size(), 300u) << "no temporary files";
}

TEST(FilesTest, WriteNewFilesWritesOverSpareFilesButNeverThroughALink) {
    TestSupport::TempDir dir;
    // Spares are existing files whose storage may be reused for new ones. One is longer than each
    // new content and one is shorter, so both cutting and growing are exercised.
    const auto spares = dir / "spares";
    std::filesystem::create_directories(spares);
    ASSERT_TRUE(Files::WriteAtomic(spares / "long", std::string(5000, 'o')));
    ASSERT_TRUE(Files::WriteAtomic(spares / "short", std::string("ab")));
    ASSERT_TRUE(Files::WriteAtomic(dir / "victim", std::string("victim")));
    std::filesystem::create_symlink(dir / "victim", spares / "link");
    // Four files against two usable spares: two can take over a spare and the others have to be
    // created.
    const std::string contents[] = {"first", std::string(3000, 'n'), "third", "fourth"};
    std::vector<Files::NewFile> files;
    for (int i = 0; i < 4; ++i) files.push_back({"f" + std::to_string(i), contents[i].data(), contents[i].size()});
    std::string error;
    // The staging folder does not exist yet, so the call has to make it. The null stands for the
    // index of a failed file, which is not wanted here.
    ASSERT_TRUE(Files::WriteNewFiles(dir / "staging", files, &error, nullptr, spares)) << error;
    for (int i = 0; i < 4; ++i) {
        std::string back;
        ASSERT_TRUE(Files::ReadAll(dir / "staging" / files[static_cast<std::size_t>(i)].name, back));
        EXPECT_EQ(back, contents[i]) << "old content cut, none left over";
    }
    EXPECT_EQ(Names(spares), std::vector<std::string>{"link"}) << "both files reused, the link left alone";
    std::string text;
    ASSERT_TRUE(Files::ReadAll(dir / "victim", text));
    EXPECT_EQ(text, "victim");
    // A spare link moved into staging under a new name would pass the content check, so each entry
    // is looked at itself.
    for (const auto& name : Names(dir / "staging")) EXPECT_FALSE(std::filesystem::is_symlink(dir / "staging" / name));

    // All but a few of a folder's files removed, then the folder itself.
    Files::RemoveFolderTogether(dir / "staging", 1);
    EXPECT_EQ(Names(dir / "staging").size(), 1u);
    Files::RemoveFolderTogether(dir / "staging");
    EXPECT_FALSE(std::filesystem::exists(dir / "staging"));
    std::filesystem::create_directories(dir / "empty");
    Files::RemoveFolderTogether(dir / "empty");
    EXPECT_FALSE(std::filesystem::exists(dir / "empty")) << "an empty folder goes too";
}

TEST(FilesTest, WriteNewFilesNamesTheFileThatFailed) {
    TestSupport::TempDir dir;
    const std::string data = "data";
    struct Case {
        const char* what;
        std::vector<std::string> names;
        // Index into names of the file that the call must report.
        std::size_t failed;
    };
    const Case cases[] = {
        {"a name with a separator", {"a", "b/c", "d"}, 1},
        {"a name that is a folder with content", {"a", "b", "full"}, 2},
        {"an empty name", {"", "a"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto folder = dir / c.what;
        // This folder is made for each case but only gets in the way in the one that names "full".
        std::filesystem::create_directories(folder / "full" / "inside");
        std::vector<Files::NewFile> files;
        for (const auto& name : c.names) files.push_back({name, data.data(), data.size()});
        std::string error;
        // Starts at a value that no case expects, so a call that forgets to set the index cannot
        // pass.
        std::size_t failed = 99;
        EXPECT_FALSE(Files::WriteNewFiles(folder, files, &error, &failed));
        EXPECT_EQ(failed, c.failed);
        EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
    }
    // A folder that cannot be made: a file stands at its name.
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", std::string("keep")));
    std::size_t failed = 0;
    const std::vector<Files::NewFile> one{{"a", data.data(), data.size()}};
    EXPECT_FALSE(Files::WriteNewFiles(dir / "plain", one, nullptr, &failed));
    // Valid indexes end at size() - 1, so size() is free to mean that no single file was at fault.
    // With one file, 0 would blame "a" and 1 means the folder.
    EXPECT_EQ(failed, one.size()) << "the folder itself";
}

TEST(FilesTest, ReadAllReportsMissingFilesAndFolders) {
    TestSupport::TempDir dir;
    std::string text, error;
    EXPECT_FALSE(Files::ReadAll(dir / "missing.json", text, &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
    // Opening a folder for reading can succeed on Linux, so the refusal has to be explicit or come
    // from the read that follows.
    EXPECT_FALSE(Files::ReadAll(dir.path(), text, &error)) << "a folder is not a file";
}

TEST(FilesTest, MoveAsideKeepsTheFileUnderANewName) {
    TestSupport::TempDir dir;
    auto file = dir / "prefs.json";
    ASSERT_TRUE(Files::WriteAtomic(file, std::string("bad")));
    auto aside = Files::MoveAside(file);
    // The returned path is the new name. The number starts at 1, and the original name stays in
    // front so the file is easy to find.
    EXPECT_EQ(aside, dir / "prefs.json.damaged-1");
    EXPECT_FALSE(std::filesystem::exists(file));
    // Neither file exists, so the answer depends on the name alone.
    EXPECT_TRUE(Files::IsTempFile(dir / "x.json.tmp"));
    EXPECT_FALSE(Files::IsTempFile(dir / "x.json"));
}

// Environment variables belong to the whole process. The fixture saves the two that its tests
// change and puts them back, so later tests see the real ones.
class DataPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            // Copied into a string, because the pointer from getenv may become invalid once setenv
            // changes the variable. An empty optional records that it was not set at all.
            saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        for (auto& [name, value] : saved) {
            // The last argument lets setenv overwrite the value left by the test. A variable that
            // was unset before is removed, which is not the same as setting it to nothing.
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DataPathTest, XdgDataHomeComesFirstThenHome) {
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Paths::DefaultDataPath(), "/tmp/xdg/tolvarin");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Paths::DefaultDataPath(), "/home/player/.local/share/tolvarin");
    // The path is worked out anew on each call, so changes to the environment take effect within
    // one test.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Paths::DefaultDataPath(), "/home/player/.local/share/tolvarin");
}

TEST_F(DataPathTest, AnOverrideWins) {
    // The override outlives the test, so the earlier path is kept and restored at the end. The
    // check between them is an EXPECT, which lets the restore run even when it fails.
    std::string before = Paths::PersistentDataPath();
    Paths::SetPersistentDataPath("/tmp/somewhere/");
    EXPECT_EQ(Paths::PersistentDataPath(), "/tmp/somewhere") << "a trailing slash is dropped";
    Paths::SetPersistentDataPath(before);
}

}  // namespace
