// Writes blocks_atlas.png (8 x 8 tiles of 16 x 16), blocks_atlas.json (tile name to
// index) and the crack stages crack_N.png with their height and normal maps.
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Platform/Files.h"
#include "Engine/Platform/ImageFile.h"
#include "Tiles.h"

namespace {

constexpr int AtlasTiles = 8;
constexpr int CrackStages = 10;

// stride is the width of the target picture in pixels, not bytes; the factor 4 turns the pixel
// index into a byte offset. With 16-pixel tiles and a stride of 128, tile 9 goes to ox 16, oy 16
// and starts at byte (16 * 128 + 16) * 4 = 8256. The caller must keep the whole tile inside the
// buffer.
void Blit(const Painter::Tile& tile, std::vector<std::uint8_t>& rgba, int stride, int ox, int oy) {
    for (int y = 0; y < Painter::TileSize; ++y) {
        for (int x = 0; x < Painter::TileSize; ++x) {
            Painter::Rgba c = tile.get(x, y);
            std::size_t i = (static_cast<std::size_t>(oy + y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(ox + x)) * 4;
            rgba[i] = c.r;
            rgba[i + 1] = c.g;
            rgba[i + 2] = c.b;
            rgba[i + 3] = c.a;
        }
    }
}

bool WriteTile(const Painter::Tile& tile, const std::filesystem::path& path) {
    std::vector<std::uint8_t> rgba(Painter::TileSize * Painter::TileSize * 4);
    Blit(tile, rgba, Painter::TileSize, 0, 0);
    std::string error;
    if (!Engine::WritePng(path.string(), rgba, Painter::TileSize, Painter::TileSize, &error)) {
        std::fprintf(stderr, "texturepainter: %s not written: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : TEXTUREPAINTER_DEFAULT_OUT;
    std::error_code ec;
    // The error_code overload reports through ec instead of throwing, and ec is not read, so a
    // folder that cannot be made shows up as a failed write further down.
    std::filesystem::create_directories(out, ec);

    auto tiles = Painter::PaintBlockTiles();
    // This has to come before the loop: tile 64 would land in row 8, past the last byte of the
    // atlas.
    if (tiles.size() > AtlasTiles * AtlasTiles) {
        std::fprintf(stderr, "texturepainter: %zu tiles do not fit the atlas\n", tiles.size());
        return 1;
    }
    const int size = AtlasTiles * Painter::TileSize;
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(size * size * 4), 0);
    nlohmann::ordered_json list;
    list["texture"] = "Textures/blocks_atlas.png";
    list["tileSize"] = Painter::TileSize;
    list["tilesPerRow"] = AtlasTiles;
    nlohmann::ordered_json names = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int col = static_cast<int>(i) % AtlasTiles, row = static_cast<int>(i) / AtlasTiles;
        Blit(tiles[i].tile, atlas, size, col * Painter::TileSize, row * Painter::TileSize);
        // ordered_json keeps insertion order, so the names are listed in atlas order. Should two
        // tiles share a name, the later index replaces the earlier one.
        names[tiles[i].name] = i;
    }
    list["tiles"] = names;
    std::string error;
    // The picture goes first and || stops at the first failure, so no JSON is written when the PNG
    // fails.
    if (!Engine::WritePng((out / "blocks_atlas.png").string(), atlas, size, size, &error) ||
        !Engine::Files::WriteAtomic(out / "blocks_atlas.json", list.dump(2) + "\n", &error)) {
        std::fprintf(stderr, "texturepainter: atlas not written: %s\n", error.c_str());
        return 1;
    }

    auto cracks = Painter::PaintCrackStages(CrackStages);
    for (int s = 0; s < CrackStages; ++s) {
        // PaintCrackStages must return at least CrackStages entries, as the index is not checked.
        const auto& st = cracks[static_cast<std::size_t>(s)];
        const std::string n = std::to_string(s);
        if (!WriteTile(st.colour, out / ("crack_" + n + ".png")) || !WriteTile(st.height, out / ("crack_" + n + "_height.png")) ||
            !WriteTile(st.normal, out / ("crack_" + n + "_normal.png"))) {
            return 1;
        }
    }
    std::printf("texturepainter: %zu tiles and %d crack stages written to %s\n", tiles.size(), CrackStages, out.c_str());
    return 0;
}
