// The store of one kind of world (survival islands or creative slots): a save's island
// and chunk files are written by the shared world-I/O worker and committed as one unit
// (see WorldPersistence.cpp); loading, deleting and the exists check wait for the worker
// first. Chunks of a save that could not be written are reported back on the main
// thread so the world marks them changed again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Persistence/PersistenceSettingsData.h"
#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"
#include "Scripts/Core/Persistence/WorldIoWorker.h"

namespace Tolvarin::Core::Persistence {

class WorldPersistence {
public:
    // Runs an action on the main thread at its next frame (the game passes MainThreadExecutor).
    using MainThreadPost = std::function<void(std::function<void()>)>;
    // The world's file name and the indices of the chunks whose files were not written.
    using ChunksNotSavedEvent = Engine::Event<const std::string&, const std::vector<std::uint16_t>&>;

    WorldPersistence(std::string worldFolderName, const IPersistenceSettings* settings,
                     std::shared_ptr<WorldIoWorker> worker = nullptr);
    ~WorldPersistence();
    WorldPersistence(const WorldPersistence&) = delete;
    WorldPersistence& operator=(const WorldPersistence&) = delete;

    float SaveIntervalInSeconds() const;
    bool SaveExists(const std::string& worldName) const;
    void Delete(const std::string& fileName);
    void SaveIsland(const std::string& fileName, SaveModels::IslandSaveModel islandSave);
    bool TryLoadIsland(const std::string& islandName, SaveModels::IslandSaveModel& island);

    // Blocks until every queued chunk write has finished, then delivers failure reports.
    void WaitForWrites();
    ChunksNotSavedEvent& ChunksNotSaved();
    void SetMainThreadPost(MainThreadPost post) { _post = std::move(post); }
    // Raises ChunksNotSaved for every failure reported so far (main thread).
    void DeliverFailureReports();

    const std::string& WorldFolderName() const { return _worldFolderName; }
    std::filesystem::path IslandFilePath(const std::string& worldName) const;
    std::filesystem::path ChunkFolderPath(const std::string& worldName) const;
    // A world's file name must be one plain path component, not ending in ".tmp".
    static bool IsSafeFileName(const std::string& name);

private:
    struct Reports;
    const std::string& Extension() const;
    bool CheckName(const std::string& name, const char* what) const;
    void RecoverChunkFolder(const std::string& worldName) const;
    std::vector<SaveModels::IslandChunkSaveModel> ReadChunks(const std::string& worldName) const;

    std::string _worldFolderName;
    const IPersistenceSettings* _settings;
    std::shared_ptr<WorldIoWorker> _worker;
    std::shared_ptr<Reports> _reports;
    MainThreadPost _post;
};

}  // namespace Tolvarin::Core::Persistence
