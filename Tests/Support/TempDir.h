// A temporary folder removed at the end of a test.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace TestSupport {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        auto base = std::filesystem::temp_directory_path();
        // create_directories returns true only when it made the folder, so a name already taken
        // leads to another draw instead of a shared folder.
        for (;;) {
            _path = base / ("tolvarin-test-" + std::to_string(rd()));
            if (std::filesystem::create_directories(_path)) break;
        }
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would delete the same folder a second time, perhaps while still in use.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string str() const { return _path.string(); }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace TestSupport
