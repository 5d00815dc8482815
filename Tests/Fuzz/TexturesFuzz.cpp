// Texture files: only PNG is decoded, never past the size cap; every decoded texture
// has the pixels its size says.
#include "FuzzSupport.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/Rendering/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::vector<std::uint8_t> bytes(data, data + size);
    std::shared_ptr<Engine::Texture2D> tex;
    std::string error;
    if (!Engine::Texture2D::TryLoadFromBytes(bytes, tex, error)) return 0;
    Fuzz::Require(tex->width() <= Engine::MaxImageSide && tex->height() <= Engine::MaxImageSide, "within the size cap");
    Fuzz::Require(size >= 8 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G', "only PNG is decoded");
    (void)tex->GetPixel(tex->width() - 1, tex->height() - 1);
    return 0;
}
