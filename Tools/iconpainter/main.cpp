// Writes one icon per item (the path its "Icon" field names, 64 x 64) and the frame
// sprites under UI/: blocks as isometric cubes of their atlas faces (cross-shaped
// plants as their flat tile), things as small box models, tools and food as pixel art.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Platform/ImageFile.h"
#include "EnemyIcons.h"
#include "Frames.h"
#include "QuestSymbols.h"
#include "Iso.h"
#include "Models.h"
#include "ShopIcons.h"

namespace fs = std::filesystem;

namespace {

// Side of the item icons, also handed to the enemy painter; frames, shop pictures and quest
// symbols set their own sizes.
constexpr int IconSize = 64;

// Reports a failed write and returns false instead of stopping, so main can count it and carry on
// with the other images.
bool Write(const Icons::Image& image, const fs::path& path) {
    // The target folder may not exist yet, for example on the first run; an existing one is left
    // as it is.
    fs::create_directories(path.parent_path());
    std::string error;
    if (!Engine::WritePng(path.string(), image.Bytes(), image.width, image.height, &error)) {
        std::fprintf(stderr, "iconpainter: %s not written: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// Face textures are tile numbers in the atlas, and a missing field falls back to tile 0. Only the
// top, front and right faces are read, the three the cube shows.
Icons::Image BlockIcon(const nlohmann::json& block, const Icons::Atlas& atlas) {
    Icons::Image image(IconSize, IconSize);
    const std::string mesh = block.value("Mesh", "");
    if (mesh.find("Cross") != std::string::npos) {
        // Plants: the flat tile, four pixels to a texel, centred.
        const int tile = block.value("frontFaceTexture", 0);
        // A 48 x 48 picture at offset 8 leaves 8 pixels free on each side of the 64. Sampling at
        // pixel centres keeps the coordinates between 0.5 / 48 and 47.5 / 48, so they never land
        // on the tile's edge.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) image.at(8 + x, 8 + y) = atlas.Sample(tile, (x + 0.5f) / 48.0f, (y + 0.5f) / 48.0f);
    } else {
        Icons::Box cube;
        cube.top = Icons::Tile(atlas, block.value("topFaceTexture", 0));
        cube.left = Icons::Tile(atlas, block.value("frontFaceTexture", 0));
        cube.right = Icons::Tile(atlas, block.value("rightFaceTexture", 0));
        Icons::DrawBoxes(image, {cube}, 3);
    }
    image.Outline(Icons::Hex(0x14161c, 200));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path assets = argc > 1 ? fs::path(argv[1]) : fs::path(ICONPAINTER_DEFAULT_ASSETS);
    Icons::Atlas atlas;
    std::string error;
    // The atlas is loaded before anything is painted, as block icons and things draw from it;
    // without it the run ends with nothing written.
    if (!Engine::ReadPng((assets / "Textures/blocks_atlas.png").string(), atlas.rgba, atlas.width, atlas.height, &error)) {
        std::fprintf(stderr, "iconpainter: no block atlas: %s\n", error.c_str());
        return 1;
    }
    int written = 0, failed = 0;
    for (const char* kind : {"Blocks", "Things", "Tools", "Food"}) {
        for (const auto& entry : fs::directory_iterator(assets / "Data/Items" / kind)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // With exceptions turned off, broken JSON comes back as a discarded value, so one bad
            // file is counted and skipped.
            const nlohmann::json item = nlohmann::json::parse(in, nullptr, false);
            // contains is false for anything but a JSON object, so the reads below can rely on an
            // object that has an "Icon" entry.
            if (item.is_discarded() || !item.contains("Icon")) {
                std::fprintf(stderr, "iconpainter: %s: not an item with an icon\n", entry.path().c_str());
                ++failed;
                continue;
            }
            const std::string name = item.value("Name", "");
            // A fresh image for each item, so nothing of the previous icon is left in it.
            Icons::Image image(IconSize, IconSize);
            bool drawn = true;
            if (std::string(kind) == "Blocks") image = BlockIcon(item, atlas);
            else if (std::string(kind) == "Things") drawn = Icons::DrawThing(image, name, atlas);
            else drawn = Icons::DrawSprite(image, name);
            if (!drawn) {
                std::fprintf(stderr, "iconpainter: no look for %s\n", name.c_str());
                ++failed;
                continue;
            }
            // BlockIcon has already outlined its image; a second pass here would outline the
            // outline.
            if (std::string(kind) != "Blocks") image.Outline(Icons::Hex(0x14161c, 200));
            if (Write(image, assets / item["Icon"].get<std::string>())) ++written;
            else ++failed;
        }
    }
    for (auto& [file, image] : Icons::PaintFrames()) {
        if (Write(image, assets / "UI" / file)) ++written;
        else ++failed;
    }
    for (auto& [file, image] : Icons::PaintShopIcons()) {
        if (Write(image, assets / "UI/Shop" / file)) ++written;
        else ++failed;
    }
    for (auto& [file, image] : Icons::PaintEnemyIcons(assets, IconSize)) {
        if (Write(image, assets / "Icons/Enemies" / file)) ++written;
        else ++failed;
    }
    for (auto& [file, image] : Icons::PaintQuestSymbols()) {
        if (Write(image, assets / "UI" / file)) ++written;
        else ++failed;
    }
    std::printf("iconpainter: %d images written to %s\n", written, assets.c_str());
    // One failure is enough for exit code 1, even though the other images have been written by
    // then.
    return failed ? 1 : 0;
}
