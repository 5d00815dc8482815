// The mixer groups whose volumes the player sets.
#pragma once

namespace Tolvarin::Core::Audio {

enum class AudioMixerGroupType { Master = 0, Music = 1, Sfx = 2 };

}  // namespace Tolvarin::Core::Audio
