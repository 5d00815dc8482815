/*
 * Fills the storage settings from a data asset, one named key per member, and gives the save
 * methods names for reports. The members start with the defaults set in the class, and the reader
 * is handed each of them to overwrite. No value is checked on the way in, so code that uses a name
 * or a number has to check it.
 */
#include "Scripts/Core/Persistence/PersistenceSettingsData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"

namespace Tolvarin::Core::Persistence {

ENGINE_REGISTER_ASSET(PersistenceSettingsData);

const char* ToString(CvnSaveLoadManagerMethods method) {
    switch (method) {
        case CvnSaveLoadManagerMethods::Json: return "Json";
        case CvnSaveLoadManagerMethods::JsonEncrypted: return "JsonEncrypted";
        case CvnSaveLoadManagerMethods::Binary: return "Binary";
        case CvnSaveLoadManagerMethods::BinaryEncrypted: return "BinaryEncrypted";
    }
    // Reached by a number outside the four methods, such as 7. With no default case above,
    // compilers that check enum switches can point out a newly added method.
    return "unknown";
}

// The keys are literals spelled like the members. When a member is renamed its key has to stay as
// it is, or existing assets no longer match.
void PersistenceSettingsData::Read(const Engine::AssetReader& reader) {
    reader.Optional("_permanentSaveFolderName", _permanentSaveFolderName);
    reader.Optional("_accountSaveFileName", _accountSaveFileName);
    reader.Optional("_survivalModeFolderName", _survivalModeFolderName);
    reader.Optional("_survivalWorldFolderName", _survivalWorldFolderName);
    reader.Optional("_questFileName", _questFileName);
    reader.Optional("_rewardFileName", _rewardFileName);
    reader.Optional("_recipeFileName", _recipeFileName);
    reader.Optional("_creativeModeFolderName", _creativeModeFolderName);
    reader.Optional("_creativeModeSlotsFolderName", _creativeModeSlotsFolderName);
    reader.Optional("_creativeModeSlotsFileName", _creativeModeSlotsFileName);
    reader.Optional("_fileExtension", _fileExtension);
    reader.Optional("_saveIntervalInSeconds", _saveIntervalInSeconds);
    reader.Optional("_saveMinTriggerInSeconds", _saveMinTriggerInSeconds);
    reader.Optional("_encryptionKey", _encryptionKey);
    reader.Optional("_saltText", _saltText);
    // An out-of-range method is refused when storage starts (it falls back to Binary).
    reader.Optional("_saveMethod", _saveMethod);
}

}  // namespace Tolvarin::Core::Persistence
