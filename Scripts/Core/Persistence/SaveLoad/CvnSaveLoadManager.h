// Turns a folder and file name into a path under the data folder's "CvnData" and reads
// or writes one record there through the installed save method. Every write goes to a
// temporary file first and is renamed into place, so a crash keeps the old file.
#pragma once

#include <memory>
#include <string>

#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManagerMethod.h"

namespace Corvane::Tools {

enum class CvnLoadStatus { Loaded, Missing, Failed };

class CvnSaveLoadManager {
public:
    static constexpr const char* _baseFolderName = "/CvnData/";

    // The installed method; binary until the storage initializer installs another.
    static std::shared_ptr<const ICvnSaveLoadManagerMethod> saveLoadMethod;

    // Data folder + "/CvnData/" + folderName + "/"; folder names end in "/", so this
    // holds a doubled slash, which the file system reads as one.
    static std::string DetermineSavePath(const std::string& folderName);
    static std::string DetermineSaveFileName(const std::string& fileName) { return fileName; }
    static bool SaveExists(const std::string& fileName, const std::string& folderName);
    static bool FolderExists(const std::string& folderName);
    // Every name that reaches a path is plain: the file one component, the folder plain
    // components each ending in "/",
    // so no record can be read or written outside its folder. An empty file name stands
    // for the folder itself.
    static bool IsSafeName(const std::string& fileName, const std::string& folderName);

    template <Engine::Serialization::MappedClass T>
    static bool Save(const T& saveObject, const std::string& fileName, const std::string& folderName, std::string& error) {
        CvnSaveObject<T> object(saveObject);
        return SaveObject(object, fileName, folderName, error);
    }
    // Missing when the folder or file does not exist; Failed (with the error) when it
    // cannot be read or does not hold a record of this type. out is set only when Loaded.
    template <Engine::Serialization::MappedClass T>
    static CvnLoadStatus Load(T& out, const std::string& fileName, const std::string& folderName, std::string& error) {
        T loaded{};
        CvnSaveObject<T> object(loaded);
        CvnLoadStatus status = LoadObject(object, fileName, folderName, error);
        if (status == CvnLoadStatus::Loaded) out = std::move(loaded);
        return status;
    }

    static bool SaveObject(const ICvnSaveObject& saveObject, const std::string& fileName, const std::string& folderName,
                           std::string& error);
    static CvnLoadStatus LoadObject(ICvnSaveObject& target, const std::string& fileName, const std::string& folderName,
                                    std::string& error);
    static void DeleteSave(const std::string& fileName, const std::string& folderName);
    static void DeleteSaveFolder(const std::string& folderName);
};

}  // namespace Corvane::Tools
