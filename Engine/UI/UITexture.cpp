/*
 * Registry of CPU-side textures under numeric ids. Create stores the pixels and hands out an id,
 * LoadPng does so once per path, and readers and writers reach the data through Get and Edit until
 * Release drops it. UIRenderPass compares versions to decide when to upload, so an edit without a
 * version bump stays invisible.
 */
#include "Engine/UI/UITexture.h"

#include <map>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Platform/ImageFile.h"

namespace Engine {

namespace {

struct Registry {
    std::map<TextureId, std::unique_ptr<TextureData>> textures;
    std::map<std::string, TextureId> byPath;
    // Starts at 1 because 0 stands for plain white. Ids count up and are not handed out again
    // after a release.
    TextureId next = 1;
};

Registry& Textures() {
    static Registry r;
    return r;
}

}  // namespace

TextureId UITextures::Create(std::string name, int width, int height, TextureFormat format, std::vector<std::uint8_t> pixels) {
    auto& r = Textures();
    auto data = std::make_unique<TextureData>();
    data->width = width;
    data->height = height;
    data->format = format;
    // A 2 by 3 image needs 24 bytes as RGBA8 and 6 as Alpha8. Pixel data of another length is cut
    // or padded with zeros, so omitted pixels give a zeroed image.
    std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * (format == TextureFormat::RGBA8 ? 4u : 1u);
    if (pixels.size() != bytes) pixels.resize(bytes, 0);
    data->pixels = std::move(pixels);
    data->name = std::move(name);
    TextureId id = r.next++;
    r.textures[id] = std::move(data);
    return id;
}

TextureId UITextures::LoadPng(const std::string& path) {
    auto& r = Textures();
    if (auto it = r.byPath.find(path); it != r.byPath.end()) return it->second;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    if (!ReadPng(path, rgba, w, h, &error)) {
        // The failure is not remembered, so a later call tries the file again.
        Log::Error("UI texture not loaded from " + path + ": " + error);
        return 0;
    }
    TextureId id = Create(path, w, h, TextureFormat::RGBA8, std::move(rgba));
    r.byPath[path] = id;
    return id;
}

const TextureData* UITextures::Get(TextureId id) {
    auto& r = Textures();
    auto it = r.textures.find(id);
    return it == r.textures.end() ? nullptr : it->second.get();
}

TextureData* UITextures::Edit(TextureId id) {
    auto& r = Textures();
    auto it = r.textures.find(id);
    return it == r.textures.end() ? nullptr : it->second.get();
}

void UITextures::Release(TextureId id) {
    auto& r = Textures();
    r.textures.erase(id);
    // Forgets the path too; otherwise LoadPng would keep returning the released id.
    std::erase_if(r.byPath, [id](const auto& kv) { return kv.second == id; });
}

std::size_t UITextures::Count() { return Textures().textures.size(); }

}  // namespace Engine
