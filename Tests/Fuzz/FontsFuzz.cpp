// Font files: a file the check accepts is safe for everything the glyph baker asks of
// stb_truetype: metrics, the character map, kerning, outlines and bitmaps.
#include <stb_truetype.h>

#include "FuzzSupport.h"
#include "Engine/UI/FontFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    Engine::FontFileInfo info;
    std::string error;
    if (!Engine::ValidateFontFile(Fuzz::Bytes(data, size), info, error)) return 0;
    std::vector<unsigned char> font(data, data + size);
    stbtt_fontinfo f;
    if (!stbtt_InitFont(&f, font.data(), info.offset)) return 0;
    f.gpos = 0;  // as the game reads fonts
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&f, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForMappingEmToPixels(&f, 12.0f);
    int previous = 0;
    for (int cp : {0x41, 0x67, 0x20, 0xE9, 0x4E2D, 0x1F600}) {
        int glyph = stbtt_FindGlyphIndex(&f, cp);
        if (glyph < 0 || glyph >= info.numGlyphs) glyph = 0;
        int advance, bearing, x0, y0, x1, y1;
        stbtt_GetGlyphHMetrics(&f, glyph, &advance, &bearing);
        (void)stbtt_GetGlyphKernAdvance(&f, previous, glyph);
        stbtt_GetGlyphBitmapBox(&f, glyph, scale, scale, &x0, &y0, &x1, &y1);
        int w = x1 - x0, h = y1 - y0;
        if (w > 0 && h > 0 && w <= 64 && h <= 64) {
            std::vector<unsigned char> pixels(static_cast<std::size_t>(w * h));
            stbtt_MakeGlyphBitmap(&f, pixels.data(), w, h, w, scale, scale, glyph);
        }
        previous = glyph;
    }
    return 0;
}
