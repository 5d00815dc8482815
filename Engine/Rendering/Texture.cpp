/*
 * Builds CPU-side RGBA8 images, either filled with a colour or decoded from a file, and lets code
 * read and paint their pixels. Loading runs in layers: LoadAsset resolves an asset path and
 * consults a shared cache, TryLoad reads the file, and TryLoadFromBytes decodes it and turns the
 * rows over. One mutex guards the cache and is taken by LoadAsset and ClearAssetCache. SetPixel
 * changes only the bytes held here, so Apply has to follow before a draw picks up the new pixels.
 */
#include "Engine/Rendering/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>


#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/ImageFile.h"

namespace Engine {
namespace {

// Clamping first keeps the product within 0 to 255, so the cast cannot wrap; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::mutex g_cacheMutex;
// A null entry records a load that failed, so later calls neither retry nor log again until the
// cache is cleared.
std::map<std::string, std::shared_ptr<Texture2D>> g_cache;

}  // namespace

Texture2D::Texture2D(int width, int height, Color fill) : Texture(std::max(width, 1), std::max(height, 1)) {
    // Uses the clamped members, not the arguments, so even a 0 x 0 request yields one pixel.
    _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = ToByte(fill.r);
        _pixels[i + 1] = ToByte(fill.g);
        _pixels[i + 2] = ToByte(fill.b);
        _pixels[i + 3] = ToByte(fill.a);
    }
}

bool Texture2D::TryLoadFromBytes(const std::vector<std::uint8_t>& bytes, std::shared_ptr<Texture2D>& out, std::string& error) {
    if (bytes.empty()) {
        error = "empty image file";
        return false;
    }
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (!DecodePng(bytes, rgba, w, h, error)) return false;
    auto tex = std::make_shared<Texture2D>(w, h);
    // The file's rows start at the top; ours at the bottom.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With h = 3, our row 0 is copied from file row 2.
        std::copy_n(rgba.data() + static_cast<std::size_t>(h - 1 - y) * row, row, tex->_pixels.data() + static_cast<std::size_t>(y) * row);
    }
    out = std::move(tex);
    return true;
}

bool Texture2D::TryLoad(const std::string& path, std::shared_ptr<Texture2D>& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!Files::ReadAll(path, bytes, &error)) return false;
    if (!TryLoadFromBytes(bytes, out, error)) {
        error = path + ": " + error;
        return false;
    }
    out->SetName(path);
    return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadAsset(const std::string& assetPath) {
    // Held through the whole load, so two threads asking for one path cannot both decode it.
    std::lock_guard lock(g_cacheMutex);
    auto it = g_cache.find(assetPath);
    if (it != g_cache.end()) return it->second;
    std::shared_ptr<Texture2D> tex;
    std::string error, file;
    if (!Paths::TryAssetFile(assetPath, file)) {
        Log::Error("Texture not loaded: " + assetPath + ": texture paths stay inside the Assets folder");
    } else if (!TryLoad(file, tex, error)) {
        Log::Error("Texture not loaded: " + error);
        tex = nullptr;
    } else {
        tex->SetName(assetPath);
    }
    g_cache[assetPath] = tex;
    return tex;
}

void Texture2D::ClearAssetCache() {
    std::lock_guard lock(g_cacheMutex);
    g_cache.clear();
}

const std::shared_ptr<Texture2D>& Texture2D::white() {
    static const std::shared_ptr<Texture2D> tex = [] {
        auto t = std::make_shared<Texture2D>(1, 1, Color::White());
        t->SetName("white");
        return t;
    }();
    return tex;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    // Writes outside the image are dropped, whereas GetPixel clamps to the nearest edge pixel.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace Engine
