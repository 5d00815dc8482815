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

struct ChunkJob {
    fs::path chunkFolder;
    std::string extension;
    std::vector<IslandChunkSaveModel> chunks;
    bool replaceAll = false;
    std::function<void(std::vector<std::uint16_t>)> report;  // worker side: queue a failure report

    std::vector<std::uint16_t> AllIndices() const {
        std::vector<std::uint16_t> all;
        for (const auto& c : chunks) all.push_back(c.Index);
        return all;
    }

    // Swaps a fully written fresh folder in for the old one; false leaves the old one in place.
    bool SwapIn(const fs::path& fresh) {
        std::error_code ec;
        fs::path old = WithSuffix(chunkFolder, ".old.tmp");
        fs::remove_all(old, ec);
        bool hadOld = fs::exists(chunkFolder, ec);
        if (hadOld) fs::rename(chunkFolder, old, ec);
        if (ec) {
            Engine::Log::Error("Failed to save chunk to a file. Exception: cannot replace " + chunkFolder.string() + ": " + ec.message());
            return false;
        }
        fs::rename(fresh, chunkFolder, ec);
        if (ec) {
            Engine::Log::Error("Failed to save chunk to a file. Exception: cannot replace " + chunkFolder.string() + ": " + ec.message());
            std::error_code ignored;
            if (hadOld) fs::rename(old, chunkFolder, ignored);
            return false;
        }
        fs::remove_all(old, ec);
        return true;
    }

    void Run() {
        // The old-save repair writes a complete set into a fresh folder and swaps it in,
        // so no stale chunk file of the old layout survives.
        fs::path target = replaceAll ? WithSuffix(chunkFolder, ".tmp") : chunkFolder;
        std::error_code ec;
        if (replaceAll) fs::remove_all(target, ec);
        fs::create_directories(target, ec);
        std::vector<std::uint16_t> failed;
        int saved = 0;
        std::vector<std::uint8_t> bytes;
        for (const IslandChunkSaveModel& chunk : chunks) {
            bytes.clear();
            Engine::ByteWriter writer(bytes);
            BinaryReadWriteExtensions::WriteChunk(writer, chunk);
            std::string error;
            if (Engine::Files::WriteAtomic(target / (std::to_string(chunk.Index) + "." + extension), bytes, &error)) {
                ++saved;
            } else {
                Engine::Log::Error("Failed to save chunk to a file. Exception: " + error);
                failed.push_back(chunk.Index);
            }
        }
        if (replaceAll && (!failed.empty() || !SwapIn(target))) {
            fs::remove_all(target, ec);
            failed = AllIndices();
            saved = 0;
        }
        Engine::Log::Info("Chunks saved: " + std::to_string(saved));
        if (!failed.empty()) report(std::move(failed));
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
    if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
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
    std::error_code ec;
    bool exists = fs::is_regular_file(IslandFilePath(worldName), ec);
    if (ec) {
        Engine::Log::Error("Save exists check failed. Exception: " + ec.message());
        return false;
    }
    return exists;
}

void WorldPersistence::Delete(const std::string& fileName) {
    WaitForWrites();
    if (!CheckName(fileName, "delete")) return;
    std::error_code ec;
    fs::path island = IslandFilePath(fileName);
    if (!fs::exists(island, ec)) return;
    fs::remove(island, ec);
    fs::path chunks = ChunkFolderPath(fileName);
    if (!ec && fs::is_directory(chunks, ec)) fs::remove_all(chunks, ec);
    std::error_code ignored;
    fs::remove_all(WithSuffix(chunks, ".tmp"), ignored);
    fs::remove_all(WithSuffix(chunks, ".old.tmp"), ignored);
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
    std::vector<std::uint8_t> bytes;
    Engine::ByteWriter writer(bytes);
    BinaryReadWriteExtensions::WriteIsland(writer, islandSave);
    if (!Engine::Files::WriteAtomic(IslandFilePath(fileName), bytes, &error)) return failAll(error);
    if (islandSave.Chunks.empty()) return;

    auto job = std::make_shared<ChunkJob>();
    job->chunkFolder = ChunkFolderPath(fileName);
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
    fs::path fresh = WithSuffix(chunks, ".tmp");
    fs::path old = WithSuffix(chunks, ".old.tmp");
    if (!fs::exists(chunks, ec) && fs::exists(old, ec)) {
        // A swap was cut off between its two renames; the fresh folder is complete when present.
        fs::rename(fs::exists(fresh, ec) ? fresh : old, chunks, ec);
        Engine::Log::Warning("Finished an interrupted chunk folder swap of " + worldName);
    }
    if (fs::exists(chunks, ec)) {
        fs::remove_all(fresh, ec);
        fs::remove_all(old, ec);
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
        } else {
            Engine::Log::Error("Failed to read chunk from a file. Exception: " + error);
            continue;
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
    fs::path path = IslandFilePath(islandName);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        Engine::Log::Info("No island save: " + fileName);
        return false;
    }
    std::string error;
    std::vector<std::uint8_t> bytes;
    auto size = fs::file_size(path, ec);
    if (!ec && size > MaxIslandFileBytes) {
        error = "larger than any island (" + std::to_string(size) + " bytes)";
    } else if (!Engine::Files::ReadAll(path, bytes, &error)) {
        Engine::Log::Error("Failed to load island. Exception: " + error);
        return false;
    } else {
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
