// The two ways to play.
#pragma once

namespace Tolvarin::Core::Worlds::Data {

enum class GameMode : int { Survival = 0, Creative = 1 };

}  // namespace Tolvarin::Core::Worlds::Data
