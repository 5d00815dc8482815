// The textures the UI draws with, kept as CPU pixels under small ids so the draw
// list can name them without the renderer. The renderer uploads a texture the first
// time it sees its id and again whenever its version changes (the glyph atlas grows);
// after a lost GPU context it simply uploads everything again.
// Rows are stored top first; UV v = 0 is the top row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

using TextureId = std::uint32_t;  // 0: plain white, no texture

enum class TextureFormat { RGBA8, Alpha8 };

struct TextureData {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA8;
    std::vector<std::uint8_t> pixels;
    std::uint32_t version = 1;  // bumped on every change
    std::string name;
};

class UITextures {
public:
    static TextureId Create(std::string name, int width, int height, TextureFormat format,
                            std::vector<std::uint8_t> pixels = {});
    // Loads a PNG once per path; 0 (logged) when it cannot be read.
    static TextureId LoadPng(const std::string& path);
    static const TextureData* Get(TextureId id);
    // For writers (the glyph atlas): bump the version after changing pixels.
    static TextureData* Edit(TextureId id);
    static void Release(TextureId id);
    static std::size_t Count();
};

}  // namespace Engine
