#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"

namespace Corvane::Tools {

namespace fs = std::filesystem;

std::shared_ptr<const ICvnSaveLoadManagerMethod> CvnSaveLoadManager::saveLoadMethod =
    std::make_shared<CvnSaveLoadManagerMethodBinary>();

std::string CvnSaveLoadManager::DetermineSavePath(const std::string& folderName) {
    return Engine::Paths::PersistentDataPath() + _baseFolderName + folderName + "/";
}

bool CvnSaveLoadManager::FolderExists(const std::string& folderName) {
    std::error_code ec;
    return fs::is_directory(DetermineSavePath(folderName), ec);
}

bool CvnSaveLoadManager::SaveExists(const std::string& fileName, const std::string& folderName) {
    std::error_code ec;
    return FolderExists(folderName) && fs::is_regular_file(DetermineSavePath(folderName) + DetermineSaveFileName(fileName), ec);
}

bool CvnSaveLoadManager::SaveObject(const ICvnSaveObject& saveObject, const std::string& fileName, const std::string& folderName,
                                    std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!saveLoadMethod->Save(saveObject, bytes, error)) return false;
    return Engine::Files::WriteAtomic(DetermineSavePath(folderName) + DetermineSaveFileName(fileName), bytes, &error);
}

CvnLoadStatus CvnSaveLoadManager::LoadObject(ICvnSaveObject& target, const std::string& fileName, const std::string& folderName,
                                             std::string& error) {
    if (!SaveExists(fileName, folderName)) return CvnLoadStatus::Missing;
    std::vector<std::uint8_t> bytes;
    if (!Engine::Files::ReadAll(DetermineSavePath(folderName) + DetermineSaveFileName(fileName), bytes, &error))
        return CvnLoadStatus::Failed;
    return saveLoadMethod->Load(target, bytes, error) ? CvnLoadStatus::Loaded : CvnLoadStatus::Failed;
}

void CvnSaveLoadManager::DeleteSave(const std::string& fileName, const std::string& folderName) {
    std::error_code ec;
    fs::remove(DetermineSavePath(folderName) + DetermineSaveFileName(fileName), ec);
    if (ec) Engine::Log::Error("Cannot delete " + DetermineSavePath(folderName) + fileName + ": " + ec.message());
}

void CvnSaveLoadManager::DeleteSaveFolder(const std::string& folderName) {
    if (!FolderExists(folderName)) return;
    std::error_code ec;
    fs::remove_all(DetermineSavePath(folderName), ec);
    if (ec) Engine::Log::Error("Cannot delete the folder " + DetermineSavePath(folderName) + ": " + ec.message());
}

}  // namespace Corvane::Tools
