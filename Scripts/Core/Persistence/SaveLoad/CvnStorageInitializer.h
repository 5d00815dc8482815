// Installs the save method of the settings once per process; later calls keep it.
// A setting that cannot work (an encrypted method without a key or with a salt
// shorter than 8 bytes, or an unknown method) is refused with an error and Binary
// is installed instead.
#pragma once

#include <memory>

#include "Scripts/Core/Persistence/PersistenceSettingsData.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManagerMethod.h"

namespace Corvane::Tools {

class CvnStorageInitializer {
public:
    static void Init(const Tolvarin::Core::Persistence::IPersistenceSettings& settings);
    // The method the settings would install (for tools that read files of any method).
    static std::shared_ptr<const ICvnSaveLoadManagerMethod> CreateMethod(
        const Tolvarin::Core::Persistence::IPersistenceSettings& settings);
    // Forgets the installed method, so the next Init installs again (tests and tools).
    static void Reset();

private:
    static inline std::shared_ptr<const ICvnSaveLoadManagerMethod> s_method;
};

}  // namespace Corvane::Tools
