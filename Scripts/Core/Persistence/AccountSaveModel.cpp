/*
 * Judges an account record by its Id alone: coins or keys under a blank Id do not count as data.
 */
#include "Scripts/Core/Persistence/AccountSaveModel.h"

#include <algorithm>
#include <cctype>

namespace Tolvarin::Core::Persistence {

bool AccountSaveModel::HasData() const {
    return std::any_of(Id.begin(), Id.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace Tolvarin::Core::Persistence
