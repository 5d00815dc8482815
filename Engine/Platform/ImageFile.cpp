/*
 * Turns pixel buffers into PNG files and back. Writing encodes into memory first and hands the
 * finished bytes to Files::WriteAtomic, so a failed encoding leaves the target untouched. Reading
 * loads the whole file, then DecodePng checks its layout before stb sees it. The functions share
 * no state and report failure by returning false with an error text.
 */
#include "Engine/Platform/ImageFile.h"

#include <algorithm>
#include <limits>

#include <stb_image.h>
#include <stb_image_write.h>

#include "Engine/Platform/Files.h"

namespace Engine {

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height, std::string* error) {
    // Widening before multiplying keeps the product from overflowing int. A 2 x 2 image needs 16
    // bytes; a longer buffer passes and its tail is ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        if (error) *error = "no image to write";
        return false;
    }
    std::vector<std::uint8_t> png;
    // stb takes a plain function pointer, so the lambda captures nothing and gets the vector
    // through context. It appends, so output in several pieces also works.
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

bool DecodePng(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error) {
    // The signature, then the header chunk: its length 13, "IHDR", width and height big-endian.
    static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // 33 bytes are the 8-byte signature plus the whole header chunk: 4 length, 4 type, 13 data, 4
    // checksum. The fixed offsets read below therefore exist.
    if (bytes.size() < 33 || !std::equal(std::begin(signature), std::end(signature), bytes.begin())) {
        error = "not a PNG image";
        return false;
    }
    auto be32 = [&](std::size_t at) {
        return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
    };
    std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > MaxImageSide || h > MaxImageSide) {
        error = "a PNG of " + std::to_string(w) + " x " + std::to_string(h) + " pixels, outside 1 to " +
                std::to_string(MaxImageSide) + " a side";
        return false;
    }
    // stb takes the length as an int, so the cast further down must not overflow.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "larger than any image";
        return false;
    }
    // stb sizes its buffer by each chunk's declared length before reading it: every
    // chunk up to the end chunk must lie inside the file.
    for (std::size_t at = 8;;) {
        // 12 bytes are an empty chunk: length, type and checksum. The position never passes the
        // end, so the subtraction cannot wrap.
        if (bytes.size() - at < 12) {
            error = "a PNG cut short before its end chunk";
            return false;
        }
        std::uint32_t length = be32(at);
        // Compared by subtraction, so a huge declared length cannot overflow a sum.
        if (length > bytes.size() - at - 12) {
            error = "a PNG chunk runs past the end of the file";
            return false;
        }
        if (std::equal(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8, "IEND")) break;
        // The header chunk, with length 13, moves the position from 8 to 33.
        at += 12 + length;
    }
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the copy below can count four bytes a
    // pixel.
    unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data) {
        error = std::string("not a readable PNG: ") + stbi_failure_reason();
        return false;
    }
    rgba.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    return true;
}

bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!Files::ReadAll(path, bytes, error)) return false;
    std::string problem;
    if (!DecodePng(bytes, rgba, width, height, problem)) {
        if (error) *error = path + ": " + problem;
        return false;
    }
    return true;
}

}  // namespace Engine
