#include "Scripts/Core/Persistence/WorldPersistence.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"
#include "Scripts/Core/Persistence/SaveModels/BinaryReadWriteExtensions.h"

namespace Tolvarin::Core::Persistence {

namespace fs = std::filesystem;
using SaveModels::BinaryReadWriteExtensions;
using SaveModels::IslandChunkSaveModel;
using SaveModels::IslandSaveModel;

namespace {

// Far above any real island; keeps a damaged or hostile file from being read whole.
constexpr std::uintmax_t MaxIslandFileBytes = 64u << 20;

fs::path WithSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// "37.save" -> 37: a canonical decimal number of at most 65535, then the extension.
bool ParseChunkFileName(const std::string& name, const std::string& extension, std::uint16_t& index) {
    std::string suffix = "." + extension;
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    std::string digits = name.substr(0, name.size() - suffix.size());
    if (digits.empty() || digits.size() > 5 || (digits.size() > 1 && digits[0] == '0')) return false;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    unsigned long value = std::stoul(digits);
    if (value > 0xFFFF) return false;
    index = static_cast<std::uint16_t>(value);
    return true;
}

void KeepAside(const fs::path& file) {
    fs::path aside = Engine::Files::MoveAside(file);
    if (aside.empty()) Engine::Log::Error("Could not move " + file.string() + " aside");
    else Engine::Log::Warning("Kept the unreadable file as " + aside.string());
}

}  // namespace

struct WorldPersistence::Reports {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::vector<std::uint16_t>>> pending;
    ChunksNotSavedEvent chunksNotSaved;

    void Add(std::string fileName, std::vector<std::uint16_t> indices) {
        std::lock_guard lock(mutex);
        pending.emplace_back(std::move(fileName), std::move(indices));
    }
    void Deliver() {
        std::vector<std::pair<std::string, std::vector<std::uint16_t>>> batch;
        {
            std::lock_guard lock(mutex);
            batch.swap(pending);
        }
        for (const auto& [fileName, indices] : batch) chunksNotSaved.Invoke(fileName, indices);
    }
};

namespace {

// One world save is committed as a unit. Its chunk files and its island file are first
// written into the staging folder "<world>.tmp" beside the chunk folder; a "commit"
// file written last marks the set complete. Only then are the files renamed into
// place, chunks first and the island file last. A save cut off before its commit file
// is dropped at the next load; one cut off after it is finished then, so a loaded world
// is always one whole save.
constexpr const char* StagingSuffix = ".tmp";
constexpr const char* CommitFileName = "commit";
constexpr const char* StagedIslandName = "island";
// In the chunk folder: the files saves replaced. Freeing a file's blocks and allocating
// new ones is slow on a busy disk, so a save moves the old files aside instead of renaming
// over them, and the next save writes its files over them in the staging folder. A load
// frees what is left.
constexpr const char* ReplacedFolderName = "replaced.tmp";

struct Commit {
    bool replaceAll = false;
    std::vector<std::uint16_t> indices;

    std::string Text() const {
        std::string text = replaceAll ? "all\n" : "some\n";
        for (std::uint16_t i : indices) text += std::to_string(i) + "\n";
        return text;
    }
    bool Parse(const std::string& text) {
        std::size_t line = 0, at = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) return false;  // a cut-off line
            std::string word = text.substr(at, end - at);
            at = end + 1;
            if (line++ == 0) {
                if (word != "all" && word != "some") return false;
                replaceAll = word == "all";
                continue;
            }
            std::uint16_t index;
            if (!ParseChunkFileName(word + ".x", "x", index)) return false;
            indices.push_back(index);
        }
        return line > 0;
    }
};

// Moves a committed staging folder's files into place; false (logged) leaves it for the
// next try. Safe to repeat after a cut-off run: every step is a rename or a removal.
bool ApplyCommit(const fs::path& staging, const fs::path& chunkFolder, const fs::path& islandFile, const std::string& extension) {
    std::string text, error;
    Commit commit;
    if (!Engine::Files::ReadAll(staging / CommitFileName, text, &error) || !commit.Parse(text)) {
        Engine::Log::Error("Failed to save island to a file. Exception: the commit of " + staging.string() + " is unreadable");
        return false;
    }
    std::error_code ec;
    if (!commit.indices.empty() || commit.replaceAll) fs::create_directories(chunkFolder, ec);
    const fs::path replaced = chunkFolder / ReplacedFolderName;
    bool madeReplaced = false;
    // Only files and links go aside; anything else stays where it is, for the rename to
    // fail on as before. A file that cannot go aside is replaced by the rename as before.
    auto moveAside = [&](const fs::path& old) {
        std::error_code asideEc;
        const fs::file_status status = fs::symlink_status(old, asideEc);
        if (!fs::is_regular_file(status) && !fs::is_symlink(status)) return false;
        if (!madeReplaced) madeReplaced = fs::create_directories(replaced, asideEc) || fs::is_directory(replaced, asideEc);
        if (!madeReplaced) return true;
        // A name no spare has yet: renaming over a spare would free it while the save waits.
        fs::path aside = replaced / old.filename();
        for (int n = 1; n < 8 && fs::exists(fs::symlink_status(aside, asideEc)); ++n)
            aside = replaced / (old.filename().string() + "." + std::to_string(n));
        fs::rename(old, aside, asideEc);
        return true;
    };
    if (commit.replaceAll) {
        // The old-save repair replaces every chunk: those it does not list are stale.
        std::vector<fs::path> stale;
        for (fs::directory_iterator it(chunkFolder, ec), end; !ec && it != end; it.increment(ec)) {
            std::uint16_t index;
            if (ParseChunkFileName(it->path().filename().string(), extension, index) &&
                std::find(commit.indices.begin(), commit.indices.end(), index) == commit.indices.end())
                stale.push_back(it->path());
        }
        for (const fs::path& p : stale)
            if (!moveAside(p)) fs::remove(p, ec);
    }
    for (std::uint16_t index : commit.indices) {
        std::string name = std::to_string(index) + "." + extension;
        if (!fs::exists(staging / name, ec)) continue;  // moved before a cut-off
        moveAside(chunkFolder / name);
        fs::rename(staging / name, chunkFolder / name, ec);
        if (ec) {
            Engine::Log::Error("Failed to save chunk to a file. Exception: cannot move " + name + " into " +
                               chunkFolder.string() + ": " + ec.message());
            return false;
        }
    }
    Engine::Files::SyncFolder(chunkFolder);
    if (fs::exists(staging / StagedIslandName, ec)) {
        fs::rename(staging / StagedIslandName, islandFile, ec);
        if (ec) {
            Engine::Log::Error("Failed to save island to a file. Exception: cannot replace " + islandFile.string() + ": " +
                               ec.message());
            return false;
        }
        Engine::Files::SyncFolder(islandFile.parent_path());
    }
    fs::remove_all(staging, ec);
    // The save is on disk. What it replaced is kept for the next save to write over, as
    // many files as this one wrote; more would only take space.
    if (madeReplaced) Engine::Files::RemoveFolderTogether(replaced, commit.indices.size() + 1);
    return true;
}

struct SaveJob {
    fs::path chunkFolder, islandFile;
    std::string extension;
    std::vector<std::uint8_t> islandBytes;
    std::vector<IslandChunkSaveModel> chunks;
    bool replaceAll = false;
    std::function<void(std::vector<std::uint16_t>)> report;  // worker side: queue a failure report

    std::vector<std::uint16_t> AllIndices() const {
        std::vector<std::uint16_t> all;
        for (const auto& c : chunks) all.push_back(c.Index);
        return all;
    }

    bool Stage(const fs::path& staging, Commit& commit) {
        std::error_code ec;
        fs::remove_all(staging, ec);
        fs::create_directories(staging, ec);
        std::string error;
        if (!Engine::Files::CheckNoLinkOut(staging / CommitFileName, &error)) {
            Engine::Log::Error("Failed to save island to a file. Exception: " + error);
            return false;
        }
        // Every chunk file and the island file are written, then flushed together: the
        // staging folder is new, and only the commit file written after them makes it a save.
        std::vector<std::vector<std::uint8_t>> chunkBytes(chunks.size());
        std::vector<Engine::Files::NewFile> files;
        files.reserve(chunks.size() + 1);
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            Engine::ByteWriter writer(chunkBytes[i]);
            BinaryReadWriteExtensions::WriteChunk(writer, chunks[i]);
            files.push_back({std::to_string(chunks[i].Index) + "." + extension, chunkBytes[i].data(), chunkBytes[i].size()});
        }
        files.push_back({StagedIslandName, islandBytes.data(), islandBytes.size()});
        std::size_t failed = 0;
        if (!Engine::Files::WriteNewFiles(staging, files, &error, &failed, chunkFolder / ReplacedFolderName)) {
            const bool island = failed + 1 == files.size();
            Engine::Log::Error(std::string(island ? "Failed to save island" : "Failed to save chunk") + " to a file. Exception: " + error);
            return false;
        }
        for (const IslandChunkSaveModel& chunk : chunks) commit.indices.push_back(chunk.Index);
        commit.replaceAll = replaceAll;
        if (!Engine::Files::WriteAtomic(staging / CommitFileName, commit.Text(), &error)) {
            Engine::Log::Error("Failed to save island to a file. Exception: " + error);
            return false;
        }
        return true;
    }

    void Run() {
        fs::path staging = WithSuffix(chunkFolder, StagingSuffix);
        Commit commit;
        if (!Stage(staging, commit)) {
            std::error_code ec;
            fs::remove_all(staging, ec);
            if (!chunks.empty()) report(AllIndices());
            return;
        }
        // Past the commit file the save is made and a cut-off run is finished at the next
        // load; a move that fails now is retried then, and the world keeps its chunks as changed.
        if (!ApplyCommit(staging, chunkFolder, islandFile, extension)) {
            if (!chunks.empty()) report(AllIndices());
            return;
        }
        if (!chunks.empty()) Engine::Log::Info("Chunks saved: " + std::to_string(chunks.size()));
    }
};

}  // namespace

WorldPersistence::WorldPersistence(std::string worldFolderName, const IPersistenceSettings* settings,
                                   std::shared_ptr<WorldIoWorker> worker)
    : _worldFolderName(std::move(worldFolderName)),
      _settings(settings),
      _worker(worker ? std::move(worker) : std::make_shared<WorldIoWorker>()),
      _reports(std::make_shared<Reports>()) {}

WorldPersistence::~WorldPersistence() { _worker->WaitIdle(); }

const std::string& WorldPersistence::Extension() const {
    static const std::string fallback = "save";
    return _settings ? _settings->SaveFileExtension() : fallback;
}

float WorldPersistence::SaveIntervalInSeconds() const { return _settings ? _settings->SaveIntervalInSeconds() : 0.0f; }

fs::path WorldPersistence::IslandFilePath(const std::string& worldName) const {
    return Corvane::Tools::CvnSaveLoadManager::DetermineSavePath(_worldFolderName) + worldName + "." + Extension();
}

fs::path WorldPersistence::ChunkFolderPath(const std::string& worldName) const {
    return Corvane::Tools::CvnSaveLoadManager::DetermineSavePath(_worldFolderName) + worldName;
}

bool WorldPersistence::IsSafeFileName(const std::string& name) {
    if (name.size() > 200 || !Engine::Files::IsPlainName(name)) return false;
    // The writer's own staging and temporary names end so; a world named so would share them.
    const std::string reserved = Engine::Files::TempSuffix;
    if (name.size() >= reserved.size() && name.compare(name.size() - reserved.size(), reserved.size(), reserved) == 0)
        return false;
    return true;
}

bool WorldPersistence::CheckName(const std::string& name, const char* what) const {
    if (IsSafeFileName(name)) return true;
    Engine::Log::Error(std::string("Refusing to ") + what + " the world '" + name + "': its name must be a plain file name");
    return false;
}

WorldPersistence::ChunksNotSavedEvent& WorldPersistence::ChunksNotSaved() { return _reports->chunksNotSaved; }

void WorldPersistence::DeliverFailureReports() { _reports->Deliver(); }

void WorldPersistence::WaitForWrites() {
    _worker->WaitIdle();
    DeliverFailureReports();
}

bool WorldPersistence::SaveExists(const std::string& worldName) const {
    if (!IsSafeFileName(worldName)) {
        Engine::Log::Error("Save exists check failed. Exception: '" + worldName + "' is not a plain file name");
        return false;
    }
    // Saves are written by the worker: a save just made exists once it is committed.
    _worker->WaitIdle();
    RecoverChunkFolder(worldName);
    std::error_code ec;
    const fs::file_status status = fs::status(IslandFilePath(worldName), ec);
    // No save (or no save folder yet) is an answer, not an error.
    if (status.type() == fs::file_type::not_found) return false;
    if (ec) {
        Engine::Log::Error("Save exists check failed. Exception: " + ec.message());
        return false;
    }
    return fs::is_regular_file(status);
}

void WorldPersistence::Delete(const std::string& fileName) {
    WaitForWrites();
    if (!CheckName(fileName, "delete")) return;
    std::error_code ec, ignored;
    fs::path island = IslandFilePath(fileName), chunks = ChunkFolderPath(fileName);
    // A save not yet moved into place goes first, so it cannot come back at the next load.
    fs::remove_all(WithSuffix(chunks, StagingSuffix), ignored);
    fs::remove_all(WithSuffix(chunks, ".old.tmp"), ignored);
    if (!fs::exists(island, ec)) return;
    fs::remove(island, ec);
    if (!ec && fs::is_directory(chunks, ec)) fs::remove_all(chunks, ec);
    if (ec) Engine::Log::Error("Save exists check failed. Exception: " + ec.message());
}

void WorldPersistence::SaveIsland(const std::string& fileName, IslandSaveModel islandSave) {
    DeliverFailureReports();
    Engine::Log::Info("Saving " + fileName + " ...");
    std::vector<std::uint16_t> indices;
    for (const auto& c : islandSave.Chunks) indices.push_back(c.Index);
    // The world has already forgotten these chunks as changed: a failure hands them back.
    auto failAll = [&](const std::string& error) {
        Engine::Log::Error("Failed to save island to a file. Exception: " + error);
        if (indices.empty()) return;
        _reports->Add(fileName, indices);
        DeliverFailureReports();
    };
    if (!IsSafeFileName(fileName)) return failAll("'" + fileName + "' is not a plain file name");
    std::string error;
    if (!BinaryReadWriteExtensions::FitsLimits(islandSave, error)) return failAll(error);

    // The island file and the chunk files are written together by the worker, so saves
    // of one world commit in the order they were made.
    auto job = std::make_shared<SaveJob>();
    Engine::ByteWriter writer(job->islandBytes);
    BinaryReadWriteExtensions::WriteIsland(writer, islandSave);
    job->chunkFolder = ChunkFolderPath(fileName);
    job->islandFile = IslandFilePath(fileName);
    job->extension = Extension();
    job->chunks = std::move(islandSave.Chunks);
    job->replaceAll = islandSave.ReplacesAllChunks;
    std::weak_ptr<Reports> reports = _reports;
    job->report = [reports, post = _post, fileName](std::vector<std::uint16_t> failed) {
        auto r = reports.lock();
        if (!r) return;
        r->Add(fileName, std::move(failed));
        if (post) post([reports] {
                if (auto alive = reports.lock()) alive->Deliver();
            });
    };
    _worker->Enqueue([job] { job->Run(); });
}

void WorldPersistence::RecoverChunkFolder(const std::string& worldName) const {
    std::error_code ec;
    fs::path chunks = ChunkFolderPath(worldName);
    fs::path staging = WithSuffix(chunks, StagingSuffix);
    fs::path old = WithSuffix(chunks, ".old.tmp");
    if (!fs::exists(chunks, ec) && fs::exists(old, ec)) {
        // An older build's folder swap was cut off between its two renames.
        fs::rename(fs::exists(staging, ec) && !fs::exists(staging / CommitFileName, ec) ? staging : old, chunks, ec);
        Engine::Log::Warning("Finished an interrupted chunk folder swap of " + worldName);
    }
    fs::remove_all(old, ec);
    if (!fs::exists(staging, ec)) return;
    if (fs::is_regular_file(staging / CommitFileName, ec)) {
        if (ApplyCommit(staging, chunks, IslandFilePath(worldName), Extension()))
            Engine::Log::Warning("Finished the interrupted save of " + worldName);
    } else {
        fs::remove_all(staging, ec);
        Engine::Log::Warning("Dropped the unfinished save of " + worldName + "; the previous save is kept");
    }
}

std::vector<IslandChunkSaveModel> WorldPersistence::ReadChunks(const std::string& worldName) const {
    std::vector<IslandChunkSaveModel> chunks;
    fs::path folder = ChunkFolderPath(worldName);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return chunks;
    // Only files named by a chunk number are read, in numeric order, so the result does
    // not depend on the order the file system lists them.
    std::vector<std::pair<std::uint16_t, fs::path>> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::uint16_t index;
        std::error_code fileEc;
        if (it->is_regular_file(fileEc) && ParseChunkFileName(it->path().filename().string(), Extension(), index))
            files.emplace_back(index, it->path());
    }
    if (ec) Engine::Log::Error("Failed to read chunk from a file. Exception: " + folder.string() + ": " + ec.message());
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<std::uint8_t> bytes;
    for (const auto& [index, path] : files) {
        std::error_code sizeEc;
        std::string error;
        IslandChunkSaveModel chunk;
        if (fs::file_size(path, sizeEc) > BinaryReadWriteExtensions::MaxChunkFileBytes && !sizeEc) {
            error = "larger than any chunk";
        } else if (Engine::Files::ReadAll(path, bytes, &error)) {
            Engine::ByteReader reader(bytes);
            if (BinaryReadWriteExtensions::ReadChunk(reader, chunk, error)) {
                if (chunk.Index == index) {
                    chunks.push_back(std::move(chunk));
                    continue;
                }
                Engine::Log::Warning("Skipped chunk file " + path.filename().string() + ": it holds chunk " +
                                     std::to_string(chunk.Index));
                KeepAside(path);
                continue;
            }
        }
        Engine::Log::Error("Failed to read chunk from a file. Exception: " + path.filename().string() + ": " + error);
        KeepAside(path);
    }
    return chunks;
}

bool WorldPersistence::TryLoadIsland(const std::string& islandName, IslandSaveModel& island) {
    WaitForWrites();
    island = IslandSaveModel();
    std::string fileName = islandName + "." + Extension();
    Engine::Log::Info("Loading island save: " + fileName + " ...");
    if (!CheckName(islandName, "load")) return false;
    RecoverChunkFolder(islandName);
    std::error_code ec;
    // The files the last save replaced, kept for the next one: a session starts without them.
    const fs::path replaced = ChunkFolderPath(islandName) / ReplacedFolderName;
    if (fs::exists(replaced, ec)) Engine::Files::RemoveFolderTogether(replaced);
    fs::path path = IslandFilePath(islandName);
    if (!fs::is_regular_file(path, ec)) {
        Engine::Log::Info("No island save: " + fileName);
        return false;
    }
    std::string error;
    std::vector<std::uint8_t> bytes;
    auto size = fs::file_size(path, ec);
    if (!ec && size > MaxIslandFileBytes) {
        error = "larger than any island (" + std::to_string(size) + " bytes)";
    } else if (Engine::Files::ReadAll(path, bytes, &error)) {
        Engine::ByteReader reader(bytes);
        IslandSaveModel loaded;
        if (BinaryReadWriteExtensions::ReadIsland(reader, loaded, error)) {
            island = std::move(loaded);
            island.Chunks = ReadChunks(islandName);
            Engine::Log::Info("Island save successfully loaded.");
            return true;
        }
    }
    // Keep the damaged file: the caller builds the island anew and would write over it.
    Engine::Log::Error("Failed to load island. Exception: " + fileName + ": " + error);
    KeepAside(path);
    return false;
}

}  // namespace Tolvarin::Core::Persistence
