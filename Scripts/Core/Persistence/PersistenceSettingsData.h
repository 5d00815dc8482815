// Where and how save records are stored: folder and file names, the file extension,
// the autosave timing, and the save method with the password and salt of the
// encrypted methods. Authored as a data asset; the key lives here, never in code.
#pragma once

#include <string>

#include "Engine/Assets/DataAsset.h"

namespace Tolvarin::Core::Persistence {

// The save manager does not probe a file for the method that wrote it; it reads with the installed
// one. Changing the setting therefore needs existing records converted, since a Json file handed
// to the Binary method is read as a binary object graph.
enum class CvnSaveLoadManagerMethods : int { Json = 0, JsonEncrypted = 1, Binary = 2, BinaryEncrypted = 3 };

const char* ToString(CvnSaveLoadManagerMethods method);

// Covers only part of the settings. The names for the survival world, rewards, recipes and
// creative mode, and the minimum trigger time, are reachable only through PersistenceSettingsData,
// which is why code that needs them, such as the save inspector, takes the concrete class.
class IPersistenceSettings {
public:
    // Lets a settings object be destroyed through a pointer to this interface.
    virtual ~IPersistenceSettings() = default;
    virtual const std::string& PermanentSaveFolderName() const = 0;
    virtual const std::string& AccountSaveFileName() const = 0;
    virtual const std::string& SurvivalModeFolderName() const = 0;
    virtual const std::string& QuestFileName() const = 0;
    virtual const std::string& SaveFileExtension() const = 0;
    virtual float SaveIntervalInSeconds() const = 0;
    virtual const std::string& EncryptionKey() const = 0;
    virtual const std::string& SaltText() const = 0;
    virtual CvnSaveLoadManagerMethods SaveMethod() const = 0;
};

class PersistenceSettingsData : public Engine::DataAsset, public IPersistenceSettings {
public:
    void Read(const Engine::AssetReader& reader) override;

    // The string getters return references into this object, so a caller that may outlive the
    // asset has to copy the text.
    const std::string& PermanentSaveFolderName() const override { return _permanentSaveFolderName; }
    const std::string& AccountSaveFileName() const override { return _accountSaveFileName; }
    const std::string& SurvivalModeFolderName() const override { return _survivalModeFolderName; }
    const std::string& SurvivalWorldFolderName() const { return _survivalWorldFolderName; }
    const std::string& QuestFileName() const override { return _questFileName; }
    const std::string& RewardFileName() const { return _rewardFileName; }
    const std::string& RecipeFileName() const { return _recipeFileName; }
    const std::string& CreativeModeFolderName() const { return _creativeModeFolderName; }
    const std::string& CreativeModeSlotsFolderName() const { return _creativeModeSlotsFolderName; }
    const std::string& CreativeModeSlotsFileName() const { return _creativeModeSlotsFileName; }
    const std::string& SaveFileExtension() const override { return _fileExtension; }
    float SaveIntervalInSeconds() const override { return _saveIntervalInSeconds; }
    float SaveMinTriggerInSeconds() const { return _saveMinTriggerInSeconds; }
    const std::string& EncryptionKey() const override { return _encryptionKey; }
    const std::string& SaltText() const override { return _saltText; }
    CvnSaveLoadManagerMethods SaveMethod() const override { return _saveMethod; }

private:
    // Folder names carry their closing slash and file names have none, so folders join by plain
    // concatenation: "Saves/" and "World/" give "Saves/World/".
    std::string _permanentSaveFolderName = "Permanent/";
    std::string _accountSaveFileName = "account";
    std::string _survivalModeFolderName = "Saves/";
    std::string _survivalWorldFolderName = "World/";
    std::string _questFileName = "quests";
    std::string _rewardFileName = "rewards";
    std::string _recipeFileName = "recipes";
    std::string _creativeModeFolderName = "CreativeMode/";
    std::string _creativeModeSlotsFolderName = "Slots/";
    std::string _creativeModeSlotsFileName = "creativeModeSlots";
    // Stored without the dot, which the code that builds a file name adds: "account" becomes
    // "account.save".
    std::string _fileExtension = "save";
    float _saveIntervalInSeconds = 60.0f;
    float _saveMinTriggerInSeconds = 3.0f;
    std::string _encryptionKey;
    // Part of the key derivation for both encrypted methods. Another salt gives another key and
    // IV, so files encrypted before the change no longer decrypt, even with the same password.
    std::string _saltText = "SaltyGullsDanceOnQuietDocks789";
    // Matches the method the save manager starts with before another is installed.
    CvnSaveLoadManagerMethods _saveMethod = CvnSaveLoadManagerMethods::Binary;
};

}  // namespace Tolvarin::Core::Persistence
