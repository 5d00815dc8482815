// Encodes float samples as an Ogg Vorbis file (written atomically). The stream's
// serial number is fixed, so the same samples give the same bytes.
#pragma once

#include <string>

#include "Effects.h"

bool WriteOggVorbis(const Sounds::Sound& sound, const std::string& path, std::string& error);
