#include "Engine/Platform/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "Engine/Platform/Files.h"

namespace Engine {

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height, std::string* error) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        if (error) *error = "no image to write";
        return false;
    }
    std::vector<std::uint8_t> png;
    auto sink = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        auto* bytes = static_cast<std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(sink, &png, width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "PNG encoding failed";
        return false;
    }
    return Files::WriteAtomic(path, png, error);
}

bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!Files::ReadAll(path, bytes, error)) return false;
    int channels = 0;
    unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data) {
        if (error) *error = path + ": " + stbi_failure_reason();
        return false;
    }
    rgba.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace Engine
