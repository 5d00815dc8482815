/*
 * Stores, loads and deletes records by folder and file name. Names are checked before they become
 * a path, and then the installed save method converts between the record and the bytes of its
 * file. That method is shared by the whole program, so it has to be installed before the first
 * record is read or written. Loading tells an absent record from an unreadable one, while the
 * delete calls return nothing and report trouble in the log.
 */
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"

namespace Corvane::Tools {

namespace fs = std::filesystem;

// Starts with a real method so the pointer is not null when nothing has been installed. Static
// initializers in other source files cannot count on it, because their order relative to this one
// is not fixed.
std::shared_ptr<const ICvnSaveLoadManagerMethod> CvnSaveLoadManager::saveLoadMethod =
    std::make_shared<CvnSaveLoadManagerMethodBinary>();

// For "Saves/World/" the last slash is dropped, then "Saves" (positions 0 to 4) is tested, the
// search goes on at 6, and "World" ends the loop.
bool CvnSaveLoadManager::IsSafeName(const std::string& fileName, const std::string& folderName) {
    if (!fileName.empty() && !Engine::Files::IsPlainName(fileName)) return false;
    // Folders such as "Saves/World/": plain components, each closed by one "/".
    std::string folder = folderName;
    // Removes one slash only, so "Saves//" still has an empty last component, which is tested like
    // the others.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    std::size_t at = 0;
    // The body runs at least once, so an empty folder name is tested too instead of passing
    // unchecked.
    do {
        std::size_t end = folder.find('/', at);
        if (!Engine::Files::IsPlainName(folder.substr(at, end == std::string::npos ? std::string::npos : end - at))) return false;
        at = end == std::string::npos ? end : end + 1;
    } while (at != std::string::npos);
    return true;
}

namespace {
// True means refused, the reverse of IsSafeName, and error is written only in that case.
bool Refused(const std::string& fileName, const std::string& folderName, std::string& error) {
    if (CvnSaveLoadManager::IsSafeName(fileName, folderName)) return false;
    error = "the record name '" + folderName + fileName + "' is not a plain folder and file name";
    return true;
}
}  // namespace

// Only joins strings; it neither checks the name nor creates the folder. The methods below check
// the name before they use the path.
std::string CvnSaveLoadManager::DetermineSavePath(const std::string& folderName) {
    return Engine::Paths::PersistentDataPath() + _baseFolderName + folderName + "/";
}

bool CvnSaveLoadManager::FolderExists(const std::string& folderName) {
    if (!IsSafeName("", folderName)) return false;
    std::error_code ec;
    return fs::is_directory(DetermineSavePath(folderName), ec);
}

bool CvnSaveLoadManager::SaveExists(const std::string& fileName, const std::string& folderName) {
    std::error_code ec;
    if (!IsSafeName(fileName, folderName)) return false;
    // The file name is used as given, so the caller has to include the extension.
    return FolderExists(folderName) && fs::is_regular_file(DetermineSavePath(folderName) + DetermineSaveFileName(fileName), ec);
}

bool CvnSaveLoadManager::SaveObject(const ICvnSaveObject& saveObject, const std::string& fileName, const std::string& folderName,
                                    std::string& error) {
    if (Refused(fileName, folderName, error)) return false;
    std::vector<std::uint8_t> bytes;
    // The record is converted completely before the disk is touched, so a failed conversion leaves
    // the existing file alone.
    if (!saveLoadMethod->Save(saveObject, bytes, error)) return false;
    return Engine::Files::WriteAtomic(DetermineSavePath(folderName) + DetermineSaveFileName(fileName), bytes, &error);
}

CvnLoadStatus CvnSaveLoadManager::LoadObject(ICvnSaveObject& target, const std::string& fileName, const std::string& folderName,
                                             std::string& error) {
    // A refused name comes back as Missing, so a caller that looks only at the status sees an
    // absent record; the reason is in error and in the log.
    if (Refused(fileName, folderName, error)) {
        Engine::Log::Error("Cannot load: " + error);
        return CvnLoadStatus::Missing;
    }
    // Checking first keeps an absent record apart from one that exists but cannot be read, which
    // is Failed.
    if (!SaveExists(fileName, folderName)) return CvnLoadStatus::Missing;
    std::vector<std::uint8_t> bytes;
    if (!Engine::Files::ReadAll(DetermineSavePath(folderName) + DetermineSaveFileName(fileName), bytes, &error))
        return CvnLoadStatus::Failed;
    return saveLoadMethod->Load(target, bytes, error) ? CvnLoadStatus::Loaded : CvnLoadStatus::Failed;
}

void CvnSaveLoadManager::DeleteSave(const std::string& fileName, const std::string& folderName) {
    std::string error;
    if (Refused(fileName, folderName, error)) {
        Engine::Log::Error("Cannot delete: " + error);
        return;
    }
    std::error_code ec;
    // Removing a file that does not exist is not an error here, so deleting twice stays silent.
    fs::remove(DetermineSavePath(folderName) + DetermineSaveFileName(fileName), ec);
    if (ec) Engine::Log::Error("Cannot delete " + DetermineSavePath(folderName) + fileName + ": " + ec.message());
}

void CvnSaveLoadManager::DeleteSaveFolder(const std::string& folderName) {
    std::string error;
    if (Refused("", folderName, error)) {
        Engine::Log::Error("Cannot delete: " + error);
        return;
    }
    if (!FolderExists(folderName)) return;
    std::error_code ec;
    // Takes subfolders along: deleting "Saves/" also deletes "Saves/World/". An error partway can
    // leave some of the contents behind.
    fs::remove_all(DetermineSavePath(folderName), ec);
    if (ec) Engine::Log::Error("Cannot delete the folder " + DetermineSavePath(folderName) + ": " + ec.message());
}

}  // namespace Corvane::Tools
