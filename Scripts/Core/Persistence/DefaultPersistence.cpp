/*
 * Moves a record file that could not be read out of the way and logs what became of it.
 */
#include "Scripts/Core/Persistence/DefaultPersistence.h"

namespace Tolvarin::Core::Persistence {

void LogRecordNotReadable(const std::string& saveName, const std::string& folderName, const std::string& error) {
    std::string path = Corvane::Tools::CvnSaveLoadManager::DetermineSavePath(folderName) + saveName;
    // The move comes before the message because the log names the resulting file; an empty path
    // selects the wording for a failed move.
    std::filesystem::path aside = Engine::Files::MoveAside(path);
    Engine::Log::Error("File " + saveName + " could not be read (" + error + "); " +
                       (aside.empty() ? std::string("it could not be moved aside") : "kept as " + aside.filename().string()) +
                       ", starting from a new record.");
}

}  // namespace Tolvarin::Core::Persistence
