// One file per save record, through the save/load manager. A record is written only
// when it HasData. A file that cannot be read is logged, moved aside (kept, never
// overwritten) and reported as nothing loaded, so the caller starts from a default.
#pragma once

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Core/Persistence/IPersistence.h"
#include "Scripts/Core/Persistence/PersistenceSettingsData.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"

namespace Tolvarin::Core::Persistence {

// Shared by every record type: the log lines and the moving aside of a damaged file.
void LogRecordNotReadable(const std::string& saveName, const std::string& folderName, const std::string& error);

// Keeps one record of type T in one file: each operation works out the file name from the settings
// and passes it with the folder to the save/load manager. T must be default-constructible,
// assignable and provide HasData. The settings are held by plain pointer and not owned, so they
// must outlive the store.
template <class T>
class DefaultPersistence : public IPersistence<T> {
public:
    // Without settings the store works on default.save in Saves/ and reports a save interval of 0.
    DefaultPersistence() = default;
    DefaultPersistence(std::string fileName, std::string folderName, const IPersistenceSettings* settings)
        : _fileName(std::move(fileName)), _folderName(std::move(folderName)), _settings(settings) {}

    // Rebuilt on each call, so the current extension is used: file name "quests" and extension
    // "json" give quests.json. The extension is expected without its dot. If the settings are null
    // or either part is blank, the last name stays, which is default.save at first. The result
    // refers to a cached member that a later call may rewrite.
    const std::string& SaveName() const {
        if (_settings && !IsBlank(_fileName) && !IsBlank(_settings->SaveFileExtension()))
            _saveName = _fileName + "." + _settings->SaveFileExtension();
        return _saveName;
    }
    const std::string& FolderName() const { return _folderName; }

    float SaveIntervalInSeconds() const override { return _settings ? _settings->SaveIntervalInSeconds() : 0.0f; }

    bool SaveExists() const override {
        return Corvane::Tools::CvnSaveLoadManager::SaveExists(SaveName(), _folderName);
    }

    bool Save(const T& saveModel) override {
        const std::string& name = SaveName();
        // Returns before the manager is called, so an empty record leaves an existing file as it
        // was.
        if (!saveModel.HasData()) {
            Engine::Log::Warning("File " + name + " not saved. Save model is empty!");
            return false;
        }
        std::string error;
        if (!Corvane::Tools::CvnSaveLoadManager::Save(saveModel, name, _folderName, error)) {
            Engine::Log::Error("File " + name + " not saved: " + error);
            return false;
        }
        Engine::Log::Info("File " + name + " successfully saved!");
        return true;
    }

    bool TryLoad(T& saveModel) override {
        const std::string& name = SaveName();
        std::string error;
        // Loading goes into a separate object, so a read that fails halfway cannot leave partly
        // filled data in the caller's record.
        T loaded{};
        switch (Corvane::Tools::CvnSaveLoadManager::Load(loaded, name, _folderName, error)) {
            case Corvane::Tools::CvnLoadStatus::Loaded:
                saveModel = std::move(loaded);
                Engine::Log::Info("File " + name + " successfully loaded!");
                return true;
            case Corvane::Tools::CvnLoadStatus::Failed: LogRecordNotReadable(name, _folderName, error); break;
            case Corvane::Tools::CvnLoadStatus::Missing: Engine::Log::Warning("File " + name + " not loaded. Nothing to load!"); break;
        }
        // Failed and Missing both end here, and whatever the caller's record held before the call
        // is discarded.
        saveModel = T{};
        return false;
    }

    void DeleteSave() override {
        const std::string& name = SaveName();
        Corvane::Tools::CvnSaveLoadManager::DeleteSave(name, _folderName);
        Engine::Log::Warning("File " + name + " successfully deleted!");
    }

private:
    // An empty string counts as blank too, since the search finds no character in it.
    static bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

    std::string _fileName = "default";
    mutable std::string _saveName = "default.save";
    std::string _folderName = "Saves/";
    const IPersistenceSettings* _settings = nullptr;
};

}  // namespace Tolvarin::Core::Persistence
