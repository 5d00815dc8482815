// The two enumerations that save records carry. They are stored as int32 values of
// these type names, so their numbers must never change.
#pragma once

namespace Tolvarin::Core::Worlds {

// How far the boat has been upgraded.
enum class IslandDiscoveryType : int { Default = 0, Raft = 1, RaftWithSail = 2, Boat = 3 };

}  // namespace Tolvarin::Core::Worlds

namespace Tolvarin::Core::Quests {

enum class QuestStatus : int { Unknown = 0, Active = 1, Completed = 2 };

}  // namespace Tolvarin::Core::Quests
