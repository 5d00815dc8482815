// The rules a player-typed creative world name must meet before a slot is made:
// a length range in UTF-16 units (spaces counted, nothing trimmed), not blank, and
// no line breaks or control characters (the name is shown in one-line labels).
#pragma once

#include <string>

#include "Scripts/Core/Utils/IntRange.h"

namespace Tolvarin::Game::Menus {

enum class WorldNameError { None, TooShort, TooLong, BadCharacter };

class WorldNameRules {
public:
    static WorldNameError Check(const std::string& utf8, const Vastel::Common::Utils::IntRange& length);
    // UTF-16 code units of a UTF-8 text; -1 when it is not valid UTF-8.
    static int Utf16Length(const std::string& utf8);
};

}  // namespace Tolvarin::Game::Menus
