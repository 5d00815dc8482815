/*
 * Turns the persistence settings into a save method and hands it to CvnSaveLoadManager.
 * CreateMethod only chooses and builds, so calling it does not change what is installed. Init
 * shares its result with the manager through a static pointer that also marks the installation as
 * done. Reset clears that mark and gives the manager a fresh Binary method.
 */
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"

namespace Corvane::Tools {

using Tolvarin::Core::Persistence::CvnSaveLoadManagerMethods;

namespace {

bool IsBlank(const std::string& s) {
    // An empty string counts as blank, since all_of is true for an empty range. The cast matters
    // because isspace is undefined for negative char values.
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

std::shared_ptr<const ICvnSaveLoadManagerMethod> CvnStorageInitializer::CreateMethod(
    const Tolvarin::Core::Persistence::IPersistenceSettings& settings) {
    CvnSaveLoadManagerMethods method = settings.SaveMethod();
    bool encrypted = method == CvnSaveLoadManagerMethods::JsonEncrypted || method == CvnSaveLoadManagerMethods::BinaryEncrypted;
    // The key is tested first, so when key and salt are both unusable only the key is reported.
    if (encrypted && IsBlank(settings.EncryptionKey())) {
        Engine::Log::Error(std::string("[CvnStorageInitializer] The save method ") + ToString(method) +
                           " needs an encryption key in the persistence settings; saving with Binary instead.");
        method = CvnSaveLoadManagerMethods::Binary;
    } else if (encrypted && CvnSaveLoadManagerEncrypter::AsciiBytes(settings.SaltText()).size() < 8) {
        // A salt of 7 bytes is refused, one of 8 is accepted. The message is built before method
        // changes, so it names the requested one.
        Engine::Log::Error(std::string("[CvnStorageInitializer] The save method ") + ToString(method) +
                           " needs a salt text of at least 8 characters in the persistence settings; saving with Binary instead.");
        method = CvnSaveLoadManagerMethods::Binary;
    }
    // There is no default case: a value that matches none of these drops out to the error below.
    switch (method) {
        case CvnSaveLoadManagerMethods::Json: return std::make_shared<CvnSaveLoadManagerMethodJson>();
        case CvnSaveLoadManagerMethods::JsonEncrypted:
            return std::make_shared<CvnSaveLoadManagerMethodJsonEncrypted>(settings.EncryptionKey(), settings.SaltText());
        case CvnSaveLoadManagerMethods::Binary: return std::make_shared<CvnSaveLoadManagerMethodBinary>();
        case CvnSaveLoadManagerMethods::BinaryEncrypted:
            return std::make_shared<CvnSaveLoadManagerMethodBinaryEncrypted>(settings.EncryptionKey(), settings.SaltText());
    }
    Engine::Log::Error("[CvnStorageInitializer] Unknown save method " + std::to_string(static_cast<int>(method)) +
                       " in the persistence settings; saving with Binary instead.");
    return std::make_shared<CvnSaveLoadManagerMethodBinary>();
}

void CvnStorageInitializer::Init(const Tolvarin::Core::Persistence::IPersistenceSettings& settings) {
    if (s_method) return;
    s_method = CreateMethod(settings);
    CvnSaveLoadManager::saveLoadMethod = s_method;
}

void CvnStorageInitializer::Reset() {
    s_method.reset();
    CvnSaveLoadManager::saveLoadMethod = std::make_shared<CvnSaveLoadManagerMethodBinary>();
}

}  // namespace Corvane::Tools
