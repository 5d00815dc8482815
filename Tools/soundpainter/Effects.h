// Every sound of the game as a recipe over the building blocks in Synth.h.
#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace Sounds {

struct Sound {
    std::string file;       // e.g. "hit.ogg"
    int channels = 1;
    Synth::Buffer samples;  // interleaved when stereo
    float quality = 0.3f;   // Vorbis quality, -0.1..1
};

std::vector<Sound> Effects();
Sound Ambience();
Sound Music();  // in Music.cpp

}  // namespace Sounds
