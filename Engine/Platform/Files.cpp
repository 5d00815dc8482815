#include "Engine/Platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace Engine {
namespace {

std::string& DataPathOverride() {
    static std::string path;
    return path;
}

std::string& AssetsPathValue() {
    static std::string path = TOLVARIN_DEFAULT_ASSETS_DIR;
    return path;
}

}  // namespace

std::string Paths::DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/tolvarin";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tolvarin";
}

const std::string& Paths::PersistentDataPath() {
    auto& p = DataPathOverride();
    if (p.empty()) p = DefaultDataPath();
    return p;
}

void Paths::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    DataPathOverride() = std::move(path);
}

const std::string& Paths::AssetsPath() { return AssetsPathValue(); }
void Paths::SetAssetsPath(std::string path) { AssetsPathValue() = std::move(path); }

bool Files::WriteAtomic(const std::filesystem::path& path, const void* data, std::size_t size, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " " + path.string() + ": " + std::strerror(errno);
        return false;
    };
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    tmp += TempSuffix;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create");
    const auto* bytes = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, bytes, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = saved;
            return fail("cannot write");
        }
        bytes += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot flush");
    }
    ::close(fd);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot replace");
    }
    // The rename itself lives in the folder; flush it too so it survives a power cut.
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

template <class Container>
static bool ReadInto(const std::filesystem::path& path, Container& out, std::string* error) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = "cannot read " + path.string() + ": not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string();
        return false;
    }
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size < 0) {
        if (error) *error = "cannot read " + path.string();
        return false;
    }
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        if (error) *error = "cannot read " + path.string();
        return false;
    }
    return true;
}

bool Files::ReadAll(const std::filesystem::path& path, std::string& out, std::string* error) {
    return ReadInto(path, out, error);
}

bool Files::ReadAll(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string* error) {
    return ReadInto(path, out, error);
}

std::filesystem::path Files::MoveAside(const std::filesystem::path& path) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path target = path;
        target += ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(path, target, ec);
        return ec ? std::filesystem::path() : target;
    }
    return {};
}

bool Files::IsTempFile(const std::filesystem::path& path) {
    auto name = path.filename().string();
    std::string suffix = TempSuffix;
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace Engine
