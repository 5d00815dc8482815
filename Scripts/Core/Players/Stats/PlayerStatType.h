// The player's stats as the effects and food bonuses name them.
#pragma once

namespace Tolvarin::Core::Players::Stats {

enum class PlayerStatType { Health = 0, Stamina = 1, Blood = 2 };

}  // namespace Tolvarin::Core::Players::Stats
