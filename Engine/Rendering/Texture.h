// Textures: a 2D image kept on the CPU as RGBA8 (loaded from PNG, or painted by code)
// and render textures that a camera draws into. Rows are stored bottom first, so
// v = 0 is the bottom of the picture and tile 0 of an atlas is at the top left.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/GpuObject.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture : public GpuObject {
public:
    int width() const { return _width; }
    int height() const { return _height; }
    FilterMode filterMode() const { return _filter; }
    void SetFilterMode(FilterMode f) { _filter = f; MarkChanged(); }
    TextureWrapMode wrapMode() const { return _wrap; }
    void SetWrapMode(TextureWrapMode w) { _wrap = w; MarkChanged(); }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    virtual bool isRenderTexture() const { return false; }

protected:
    Texture(int width, int height) : _width(width), _height(height) {}
    int _width;
    int _height;
    FilterMode _filter = FilterMode::Point;  // pixel art by default
    TextureWrapMode _wrap = TextureWrapMode::Repeat;
    std::string _name;
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, Color fill = Color::White());

    // Decodes a PNG (or any format stb reads) from bytes; false with a reason on bad data.
    static bool TryLoadFromBytes(const std::vector<std::uint8_t>& bytes, std::shared_ptr<Texture2D>& out, std::string& error);
    static bool TryLoad(const std::string& path, std::shared_ptr<Texture2D>& out, std::string& error);
    // A texture of the shipped assets by path below Assets/ ("Textures/blocks_atlas.png"),
    // loaded once and shared; null (logged once per path) when it cannot be read.
    static std::shared_ptr<Texture2D> LoadAsset(const std::string& assetPath);
    static void ClearAssetCache();
    // A 1 x 1 white texture, what an unset sampler reads.
    static const std::shared_ptr<Texture2D>& white();

    // Pixel (0, 0) is the bottom left.
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    std::uint8_t* data() { return _pixels.data(); }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Sends CPU-side changes to the GPU on the next draw.
    void Apply() { MarkChanged(); }

private:
    std::vector<std::uint8_t> _pixels;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool depth = true) : Texture(width, height), _depth(depth) {
        _filter = FilterMode::Bilinear;
        _wrap = TextureWrapMode::Clamp;
    }
    bool hasDepth() const { return _depth; }
    bool isRenderTexture() const override { return true; }
    void Resize(int width, int height) {
        _width = width;
        _height = height;
        MarkChanged();
    }

private:
    bool _depth;
};

}  // namespace Engine
