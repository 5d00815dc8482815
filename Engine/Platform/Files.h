// The persistent data folder and safe file helpers. Every save goes through
// WriteAtomic: a temporary file beside the target, flushed, then renamed over it,
// so a crash or a full disk never leaves a half-written file.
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

    static bool ReadAll(const std::filesystem::path& path, std::string& out, std::string* error = nullptr);
    static bool ReadAll(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string* error = nullptr);

    // Renames a file that could not be read to "<name>.damaged-<n>" beside it, so it is
    // kept but no longer read or overwritten. Returns the new path, or empty on failure.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    static bool IsTempFile(const std::filesystem::path& path);
};

}  // namespace Engine
