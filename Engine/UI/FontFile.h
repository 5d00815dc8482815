// Checks a TrueType file before stb_truetype reads it: stb does no bounds checks, so
// a damaged font would be read past its end the first time a label draws. Accepted
// files have their table directory, every table the glyph baker reads, the glyph
// locations and the character map's lookup structures inside the file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Engine {

struct FontFileInfo {
    int offset = 0;     // of the first face (non-zero in a collection)
    int numGlyphs = 0;  // glyph indices at or past this are not in the file
};

bool ValidateFontFile(std::span<const std::uint8_t> bytes, FontFileInfo& info, std::string& error);

}  // namespace Engine
