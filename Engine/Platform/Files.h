// The persistent data folder and safe file helpers. Every save goes through
// WriteAtomic: a temporary file beside the target, flushed, then renamed over it,
// so a crash or a full disk never leaves a half-written file. In the data folder no
// read or write follows a link at the file, or a folder link that leads outside.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class Paths {
public:
    // $XDG_DATA_HOME/tolvarin, else ~/.local/share/tolvarin, unless overridden.
    static std::string DefaultDataPath();
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // The shipped content (Assets/); overridable for installed builds and tests.
    static const std::string& AssetsPath();
    static void SetAssetsPath(std::string path);

    // A relative path in normal form ("a/b.json"); false for an empty or absolute path,
    // or one that climbs out of its folder ("../x", "a/../../x").
    static bool TryNormalizeRelative(const std::string& path, std::string& out);
    // AssetsPath() + "/" + the normalized relative path; false when it leaves Assets.
    static bool TryAssetFile(const std::string& relative, std::string& file);
};

class Files {
public:
    static constexpr const char* TempSuffix = ".tmp";

    static bool WriteAtomic(const std::filesystem::path& path, const void* data, std::size_t size, std::string* error = nullptr);
    static bool WriteAtomic(const std::filesystem::path& path, const std::string& text, std::string* error = nullptr) {
        return WriteAtomic(path, text.data(), text.size(), error);
    }
    static bool WriteAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error = nullptr) {
        return WriteAtomic(path, bytes.data(), bytes.size(), error);
    }

    // A set of new files for one folder, written and flushed together: every file is
    // written, then all are flushed at once (in parallel, so the disk's journal takes
    // them in few commits), then the folder. Not atomic per file: only for a staging
    // folder whose set a file written afterwards marks complete. A file already there
    // is replaced; on failure the folder may hold some of the files, and failedFile (when
    // given) is the index of the file that failed, or files.size() for the folder itself.
    struct NewFile {
        std::string name;  // one plain path component
        const void* data = nullptr;
        std::size_t size = 0;
    };
    // reuseFrom, when given, is a folder of files nobody reads any more (in the same file
    // system): they are renamed in and overwritten instead of new files being made, so the
    // disk neither frees nor allocates their blocks. Those not needed stay there.
    static bool WriteNewFiles(const std::filesystem::path& folder, const std::vector<NewFile>& files,
                              std::string* error = nullptr, std::size_t* failedFile = nullptr,
                              const std::filesystem::path& reuseFrom = {});

    // Removes the files of a folder, many at once (freeing a file's blocks waits on the
    // disk's journal), all but `keep` of them; the folder too when none are kept. What
    // cannot be removed is left. Not for folders with subfolders.
    static void RemoveFolderTogether(const std::filesystem::path& folder, std::size_t keep = 0);

    static bool ReadAll(const std::filesystem::path& path, std::string& out, std::string* error = nullptr);
    static bool ReadAll(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string* error = nullptr);

    // Renames a file that could not be read to "<name>.damaged-<n>" beside it (n one past
    // the newest copy), so it is kept but no longer read or overwritten; only the newest
    // MaxDamagedCopies copies are kept. Returns the new path, or empty on failure.
    static constexpr std::size_t MaxDamagedCopies = 10;
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    // Whether the path lies in the persistent data folder (lexically).
    static bool IsInsideDataFolder(const std::filesystem::path& path);
    // False when a folder on the path below the data folder is a link that leads out of
    // it; the reads and writes of saves refuse such paths.
    static bool CheckNoLinkOut(const std::filesystem::path& path, std::string* error = nullptr);
    // Flushes a folder's entries, after a rename in it.
    static void SyncFolder(const std::filesystem::path& folder);

    static bool IsTempFile(const std::filesystem::path& path);
    // One plain path component: not empty, ".", "..", nor holding a separator or NUL.
    static bool IsPlainName(const std::string& name);
};

}  // namespace Engine
