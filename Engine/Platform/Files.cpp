/*
 * Resolves the data and assets folders and does the file work on top of them, using POSIX calls
 * where durability or links matter. Paths holds the two folders as process-wide state, and Files
 * consults the data folder to decide which link rules apply. Reads and writes first pass
 * CheckNoLinkOut, which vets the folders on the way, while the open flags deal with the final
 * name. Writes go to disk in a fixed order: contents, flush, and then the folder entry. Failures
 * come back as false with an optional message, not as exceptions of their own.
 */
#include "Engine/Platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace Engine {
namespace {

// A function-local static is built on first use, so other static initializers may ask for the path
// without depending on initialization order.
std::string& DataPathOverride() {
    static std::string path;
    return path;
}

std::string& AssetsPathValue() {
    static std::string path = TOLVARIN_DEFAULT_ASSETS_DIR;
    return path;
}

}  // namespace

// An unset variable and an empty one are treated alike. With only HOME=/home/me set the result is
// /home/me/.local/share/tolvarin; with neither it is relative to the working directory.
std::string Paths::DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/tolvarin";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tolvarin";
}

// The default is stored on the first call, so later changes to the environment have no effect. The
// reference points at shared state and shows a later SetPersistentDataPath.
const std::string& Paths::PersistentDataPath() {
    auto& p = DataPathOverride();
    if (p.empty()) p = DefaultDataPath();
    return p;
}

// "/data//" becomes "/data", while "/" is kept. Setting an empty path brings the default back on
// the next query.
void Paths::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    DataPathOverride() = std::move(path);
}

const std::string& Paths::AssetsPath() { return AssetsPathValue(); }
void Paths::SetAssetsPath(std::string path) { AssetsPathValue() = std::move(path); }

// Purely textual; links are not looked at. Normalizing folds inner "..", so for a relative path
// any that remain are at the front and testing the first part is enough: "a/../b" gives "b",
// "a/../../b" gives "../b" and is refused. A trailing slash leaves an empty file name and is
// refused too. On failure out is untouched.
bool Paths::TryNormalizeRelative(const std::string& path, std::string& out) {
    std::filesystem::path p = std::filesystem::path(path).lexically_normal();
    if (path.empty() || p.is_absolute() || p.empty() || p.filename().empty()) return false;
    if (*p.begin() == "..") return false;
    out = p.generic_string();
    return true;
}

// Only builds the path; whether the file exists is left to whoever opens it.
bool Paths::TryAssetFile(const std::string& relative, std::string& file) {
    std::string normal;
    if (!TryNormalizeRelative(relative, normal)) return false;
    file = AssetsPath() + "/" + normal;
    return true;
}

namespace {

// Compares whole path parts, not characters, so "/data2/a" is not inside "/data". A path equal to
// the folder counts as inside.
bool StartsWith(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

}  // namespace

// Both sides are made absolute and normalized first, so relative paths and ".." compare properly.
// Links are not resolved, which is why CheckNoLinkOut exists.
bool Files::IsInsideDataFolder(const std::filesystem::path& path) {
    std::filesystem::path root = std::filesystem::absolute(Paths::PersistentDataPath()).lexically_normal();
    return StartsWith(std::filesystem::absolute(path).lexically_normal(), root);
}

// Paths outside the data folder pass unchecked. Inside it, a linked folder is accepted only if its
// final target is still within the data folder; a dangling link cannot be resolved and is refused.
// Folders that do not exist yet are passed over, so this can run before they are created.
bool Files::CheckNoLinkOut(const std::filesystem::path& path, std::string* error) {
    namespace fs = std::filesystem;
    if (!IsInsideDataFolder(path)) return true;
    std::error_code ec;
    fs::path root = fs::absolute(Paths::PersistentDataPath()).lexically_normal();
    // The data folder may itself be reached through a link, for example to another disk. Resolved
    // targets must therefore be compared with the resolved root, or links that stay inside would
    // be refused.
    fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) realRoot = root;
    fs::path normal = fs::absolute(path).lexically_normal();
    // Walk the folders below the data folder; the file itself is checked by its opener.
    fs::path at = root;
    auto it = normal.begin();
    // Skips the parts shared with the root, leaving the iterator at the first part below it.
    for (auto r = root.begin(); r != root.end(); ++r)
        if (!r->empty()) ++it;
    for (; it != normal.end() && std::next(it) != normal.end(); ++it) {
        if (it->empty()) continue;
        at /= *it;
        fs::file_status status = fs::symlink_status(at, ec);
        if (ec || !fs::is_symlink(status)) continue;
        fs::path target = fs::canonical(at, ec);
        if (ec || !StartsWith(target, realRoot)) {
            if (error) *error = at.string() + " is a link that leaves the data folder";
            return false;
        }
    }
    return true;
}

// The new contents are completed in a temporary file and then renamed over the target, so a reader
// sees the old file or the new one, never half of either. If a step up to the rename fails, the
// target keeps its old contents.
bool Files::WriteAtomic(const std::filesystem::path& path, const void* data, std::size_t size, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " " + path.string() + ": " + std::strerror(errno);
        return false;
    };
    if (!CheckNoLinkOut(path, error)) return false;
    // The error code is not checked here: if the folder could not be made, creating the file below
    // fails and reports it.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    // The temporary file sits beside the target because a rename works only within one file
    // system.
    tmp += TempSuffix;
    // A stale temporary file, or a link planted at its name, goes first: the new one is
    // created fresh and never through a link, and the rename then replaces the target
    // itself (a link there too), never a file it points at.
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return fail("cannot remove the stale temporary file of");
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create");
    const auto* bytes = static_cast<const char*>(data);
    std::size_t left = size;
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, bytes, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The cleanup calls can overwrite errno, and fail() builds its message from it, so it
            // is kept and restored. The later steps do the same.
            int saved = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = saved;
            return fail("cannot write");
        }
        bytes += n;
        left -= static_cast<std::size_t>(n);
    }
    // Flushed before the rename. Otherwise the new name could reach the disk ahead of the data,
    // and a power cut could leave an empty or partial file.
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot flush");
    }
    // Some file systems report a delayed write error only on close, so its result counts as well.
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot close");
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot replace");
    }
    SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    return true;
}

namespace {

// On failure errno is left for the caller's message, and the descriptor stays open for the caller
// to close.
bool WriteWhole(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Runs work(i) for i in 0..count-1 on a few threads at once: the file system groups
// flushes and frees of many files that arrive together into few journal commits.
template <class Work>
void Together(std::size_t count, Work work) {
    // One thread per eight items, from 1 to 16: 7 items stay on the calling thread, 40 use five
    // threads and 1000 use sixteen.
    constexpr std::size_t MaxThreads = 16, ItemsPerThread = 8;
    const std::size_t threads = std::max<std::size_t>(1, std::min(MaxThreads, count / ItemsPerThread));
    // Shares are interleaved: with five threads, share 1 handles items 1, 6, 11 and so on. No
    // index is handled twice, but work must tolerate running on several threads at once.
    auto share = [&](std::size_t first) {
        for (std::size_t i = first; i < count; i += threads) work(i);
    };
    std::vector<std::thread> started;
    // Share 0 belongs to the calling thread. The counter moves only after a thread has started, so
    // after an exception it names the first share that has no thread.
    std::size_t next = 1;
    try {
        for (; next < threads; ++next) started.emplace_back(share, next);
    } catch (const std::system_error&) {
        // No more threads to be had: this one takes the shares left over.
    }
    for (std::size_t rest = next; rest < threads; ++rest) share(rest);
    share(0);
    // Must finish before returning: the threads use this function's locals, and destroying an
    // unjoined thread terminates the program.
    for (auto& t : started) t.join();
}

// Flushes every file; returns the index of a file that failed (errno set), or -1.
int FlushTogether(const std::vector<int>& fds) {
    std::atomic<int> failed{-1}, failedErrno{0};
    Together(fds.size(), [&](std::size_t i) {
        if (::fsync(fds[i]) != 0) {
            failedErrno = errno;
            failed = static_cast<int>(i);
        }
    });
    // errno belongs to each thread, so the worker's value is carried over and set again in the
    // calling thread.
    if (failed >= 0) errno = failedErrno;
    return failed;
}

}  // namespace

namespace {

// The plain files of a folder, by name; links and anything else are left alone.
std::vector<std::string> PlainFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (folder.empty()) return names;
    std::error_code ec;
    // A folder that is missing or cannot be listed ends the loop at once, which callers see as
    // having no spares.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusEc;
        if (std::filesystem::is_regular_file(it->symlink_status(statusEc))) names.push_back(it->path().filename().string());
    }
    return names;
}

// Renames a spare file in as name and opens it for writing; -1 when there is none to be had.
int OpenReused(int spareDir, std::vector<std::string>& spares, int dir, const std::string& name) {
    // Spares are taken from the back and each is tried once; one that cannot be renamed is dropped
    // for the next. The old contents are still in the file when it is returned, so the caller has
    // to cut the excess.
    while (spareDir >= 0 && !spares.empty()) {
        const std::string spare = std::move(spares.back());
        spares.pop_back();
        if (::renameat(spareDir, spare.c_str(), dir, name.c_str()) != 0) continue;
        const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
        if (fd >= 0) ::close(fd);
        ::unlinkat(dir, name.c_str(), 0);  // swapped for something else: a new file instead
    }
    return -1;
}

}  // namespace

// Writes a batch with one folder flush at the end instead of one per file. It is not atomic as a
// whole: after a failure, files already written stay in the folder. failedFile receives the index
// at fault, or files.size() when no single file is to blame.
bool Files::WriteNewFiles(const std::filesystem::path& folder, const std::vector<NewFile>& files, std::string* error,
                          std::size_t* failedFile, const std::filesystem::path& reuseFrom) {
    if (failedFile) *failedFile = files.size();
    // CheckNoLinkOut leaves out the last part of a path, so a dummy name is added to have the
    // folder itself checked.
    if (!CheckNoLinkOut(folder / "x", error)) return false;
    auto fail = [&](const std::string& what, std::size_t index) {
        const std::string name = index < files.size() ? files[index].name : std::string();
        if (error) *error = what + " " + (folder / name).string() + ": " + std::strerror(errno);
        if (failedFile) *failedFile = index;
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Files are created relative to this open descriptor, so they all land in the same folder even
    // if its path is changed meanwhile. It is also what gets flushed at the end.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return fail("cannot open the folder", files.size());
    std::vector<std::string> spares = PlainFilesIn(reuseFrom);
    const int spareDir = spares.empty() ? -1 : ::open(reuseFrom.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Files are kept open from their write to their flush, a bounded number at a time.
    constexpr std::size_t OpenAtOnce = 256;
    bool ok = true;
    std::vector<int> fds;
    // 600 files go in three batches: 0 to 255, 256 to 511 and 512 to 599.
    for (std::size_t start = 0; ok && start < files.size(); start += OpenAtOnce) {
        const std::size_t end = std::min(files.size(), start + OpenAtOnce);
        for (std::size_t i = start; ok && i < end; ++i) {
            const NewFile& file = files[i];
            if (!IsPlainName(file.name)) {
                // fail() prints errno, so a refusal that made no system call has to set one.
                errno = EINVAL;
                ok = fail("not a plain file name:", i);
                break;
            }
            // Always a new file, never through a link: a stale file or a link planted at the
            // name goes first.
            constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
            int fd = OpenReused(spareDir, spares, dir, file.name);
            const bool reused = fd >= 0;
            if (!reused) fd = ::openat(dir, file.name.c_str(), flags, 0644);
            if (fd < 0 && errno == EEXIST) {
                if (::unlinkat(dir, file.name.c_str(), 0) != 0) {
                    ok = fail("cannot remove the stale file", i);
                    break;
                }
                fd = ::openat(dir, file.name.c_str(), flags, 0644);
            }
            if (fd < 0) {
                ok = fail("cannot create", i);
                break;
            }
            // Recorded before the write so that a failed file is closed too. Entry k of the list
            // is file start + k, which the flush and close messages rely on.
            fds.push_back(fd);
            if (!WriteWhole(fd, file.data, file.size)) ok = fail("cannot write", i);
            // A reused file keeps its blocks; cut what its old content had beyond the new.
            else if (reused && ::ftruncate(fd, static_cast<off_t>(file.size)) != 0) ok = fail("cannot cut", i);
        }
        if (ok) {
            const int failed = FlushTogether(fds);
            if (failed >= 0) ok = fail("cannot flush", start + static_cast<std::size_t>(failed));
        }
        // Runs after a failure as well. The close comes first in the condition so that it happens
        // for each descriptor, while the ok test keeps the first error from being replaced.
        for (std::size_t k = 0; k < fds.size(); ++k)
            if (::close(fds[k]) != 0 && ok) ok = fail("cannot close", start + k);
        fds.clear();
    }
    // Makes the new names durable, after the contents they refer to have been flushed.
    if (ok && ::fsync(dir) != 0) ok = fail("cannot flush the folder", files.size());
    ::close(dir);
    if (spareDir >= 0) ::close(spareDir);
    return ok;
}

// Removes entries directly in the folder, without descending, and ignores failures. With ten
// entries and keep at 3, seven are removed and the folder stays; which three survive depends on
// the listing order, which is unspecified. Only keep 0 removes the folder, and that works only if
// it is then empty.
void Files::RemoveFolderTogether(const std::filesystem::path& folder, std::size_t keep) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        files.push_back(it->path());
    // The comparison keeps the unsigned subtraction from wrapping when there are fewer files than
    // keep.
    const std::size_t count = files.size() > keep ? files.size() - keep : 0;
    Together(count, [&](std::size_t i) { ::unlink(files[i].c_str()); });
    if (keep == 0) ::rmdir(folder.c_str());
}

void Files::SyncFolder(const std::filesystem::path& folder) {
    // A rename lives in its folder; flush that too so it survives a power cut.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Shared by both ReadAll overloads. The size is taken once after opening: a file that shrinks
// meanwhile is reported as an error, and growth beyond that size is not read. After a failed read
// out may hold partial data.
template <class Container>
static bool ReadInto(const std::filesystem::path& path, Container& out, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    if (!Files::CheckNoLinkOut(path, error)) return false;
    // Saves are never read through a link: one planted in the data folder could point anywhere.
    int flags = O_RDONLY | O_CLOEXEC | (Files::IsInsideDataFolder(path) ? O_NOFOLLOW : 0);
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        // ELOOP is what O_NOFOLLOW yields when the final name is a link, so it gets a clearer
        // message.
        if (errno == ELOOP) return fail("cannot read " + path.string() + ": it is a link");
        return fail("cannot open " + path.string() + ": " + std::strerror(errno));
    }
    struct stat st {};
    // Checked on the open descriptor, not the path, so the answer is about the very file being
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("cannot read " + path.string() + ": not a file");
    }
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done != out.size()) return fail("cannot read " + path.string());
    return true;
}

bool Files::ReadAll(const std::filesystem::path& path, std::string& out, std::string* error) {
    return ReadInto(path, out, error);
}

bool Files::ReadAll(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string* error) {
    return ReadInto(path, out, error);
}

// Renames a damaged file to the next free numbered name and returns that name, or an empty path if
// it could not be moved. With copies 2 and 10 present the new one is 11.
std::filesystem::path Files::MoveAside(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string prefix = path.filename().string() + ".damaged-";
    // The copies already kept, by number.
    std::vector<std::pair<std::uint64_t, fs::path>> copies;
    fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::string digits = name.substr(prefix.size());
        // Eighteen digits always fit in 64 bits, so std::stoull cannot throw on range. Names with
        // a different ending are not counted as copies and are not deleted.
        if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        copies.emplace_back(std::stoull(digits), it->path());
    }
    // Sorted by number, so 10 comes after 2, oldest first. The cleanup below relies on this; the
    // new copy is not in the list, so it removes one extra old copy to make room for it.
    std::sort(copies.begin(), copies.end());
    std::uint64_t next = copies.empty() ? 1 : copies.back().first + 1;
    fs::path target;
    for (int attempt = 0; attempt < 100; ++attempt, ++next) {
        target = path;
        target += ".damaged-" + std::to_string(next);
        // Never over an existing copy, even one made since the folder was listed.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) break;
        // Only a taken number is worth another try; other errors give up at once.
        if (errno != EEXIST) return {};
        target.clear();
    }
    if (target.empty()) return {};
    // Keep the newest copies only, so a file damaged on every run cannot fill the disk.
    if (copies.size() >= MaxDamagedCopies)
        for (std::size_t i = 0; i + MaxDamagedCopies <= copies.size(); ++i) fs::remove(copies[i].second, ec);
    return target;
}

bool Files::IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    // The explicit length brings the zero byte into the search set; without it the literal would
    // end before that byte. A name holding one would be cut short by the system calls.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool Files::IsTempFile(const std::filesystem::path& path) {
    auto name = path.filename().string();
    std::string suffix = TempSuffix;
    // The size test comes first because the subtraction would wrap for a name shorter than the
    // suffix.
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace Engine
