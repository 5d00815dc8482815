// Writes the chest art: per pack tier a closed and an open chest picture
// (UI/Chests/<tier>_closed.png, _open.png, 256 x 256), the key and coin icons of the
// labels' inline sprites (UI/currency.png with Data/UI/CurrencySprites.json), and the
// chest and special chest models as a body and a lid hinged at its back edge
// (Data/Models/Chests/<Name>Body.json, <Name>Lid.json).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Platform/ImageFile.h"
#include "Iso.h"

namespace fs = std::filesystem;
using Icons::Box;
using Icons::Flat;
using Icons::Hex;
using Icons::Rgba;
using Icons::Shade;

namespace {

struct Tier {
    const char* name;  // file names
    std::uint32_t wood, band, metal, glow;
};

// Common, rare, epic: the pack order.
const Tier Tiers[] = {
    {"common", 0x9c6b3c, 0x6b4424, 0x8d949c, 0xfff3b0},
    {"rare", 0x3b5fb0, 0x243a73, 0xd9dde3, 0xb8e4ff},
    {"epic", 0x6a3aa8, 0x3f2068, 0xe8b83a, 0xffd86a},
};

bool WriteImage(const Icons::Image& image, const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::string error;
    if (!Engine::WritePng(path.string(), image.Bytes(), image.width, image.height, &error)) {
        std::fprintf(stderr, "chestpainter: %s not written: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool WriteJson(const nlohmann::json& j, const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path);
    out << j.dump(1) << "\n";
    if (!out) std::fprintf(stderr, "chestpainter: %s not written\n", path.c_str());
    return static_cast<bool>(out);
}

Box B(glm::vec3 lo, glm::vec3 hi, Rgba c) { return {lo, hi, Flat(c), Flat(Shade(c, 0.92f)), Flat(Shade(c, 0.8f))}; }

// Boxes of a chest: a body, metal corner bands, and a lid closed or swung up at the back.
std::vector<Box> ChestBoxes(const Tier& t, bool open) {
    const Rgba wood = Hex(t.wood), band = Hex(t.band), metal = Hex(t.metal);
    std::vector<Box> b = {B({0.05f, 0, 0.05f}, {0.95f, 0.55f, 0.95f}, wood),
                          B({0.03f, 0, 0.03f}, {0.12f, 0.55f, 0.12f}, band),
                          B({0.88f, 0, 0.03f}, {0.97f, 0.55f, 0.12f}, band),
                          B({0.03f, 0, 0.88f}, {0.12f, 0.55f, 0.97f}, band),
                          B({0.88f, 0, 0.88f}, {0.97f, 0.55f, 0.97f}, band)};
    if (!open) {
        b.push_back(B({0.03f, 0.55f, 0.03f}, {0.97f, 0.62f, 0.97f}, band));
        b.push_back(B({0.05f, 0.62f, 0.05f}, {0.95f, 0.85f, 0.95f}, Shade(wood, 1.1f)));
        b.push_back(B({0.42f, 0.42f, 0.95f}, {0.58f, 0.68f, 1.0f}, metal));
    } else {
        // The treasure showing, and the lid standing up behind it.
        b.push_back(B({0.12f, 0.5f, 0.12f}, {0.88f, 0.62f, 0.88f}, Hex(t.glow)));
        b.push_back(B({0.3f, 0.6f, 0.35f}, {0.5f, 0.72f, 0.55f}, Shade(Hex(t.glow), 0.85f)));
        b.push_back(B({0.03f, 0.55f, 0.0f}, {0.97f, 1.35f, 0.1f}, Shade(wood, 1.1f)));
        b.push_back(B({0.03f, 0.55f, 0.1f}, {0.97f, 1.35f, 0.14f}, band));
    }
    return b;
}

Icons::Image ChestPicture(const Tier& t, bool open) {
    Icons::Image image(256, 256);
    Icons::DrawBoxes(image, ChestBoxes(t, open), 16);
    image.Outline(Hex(0x14161c, 220));
    if (open) {
        // A soft glow behind the open chest.
        const Rgba glow = Hex(t.glow);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const float dx = (x - 128) / 110.0f, dy = (y - 96) / 90.0f;
                const float d = dx * dx + dy * dy;
                if (d >= 1.0f || image.get(x, y).a > 0) continue;
                Rgba c = glow;
                c.a = static_cast<std::uint8_t>(110.0f * (1.0f - d) * (1.0f - d));
                image.at(x, y) = c;
            }
    }
    return image;
}

// A golden key lying diagonally, in a 64 x 64 cell at (ox, 0).
void DrawKey(Icons::Image& image, int ox) {
    const Rgba gold = Hex(0xe8b83a), dark = Hex(0x9a6b12), light = Hex(0xffe38a);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The bow: a ring at the upper left.
            const float rx = x - 20.0f, ry = y - 20.0f, r = std::sqrt(rx * rx + ry * ry);
            bool bow = r <= 14.0f && r >= 7.0f;
            // The shaft: along the diagonal to the lower right.
            const float along = (x + y - 40.0f) / std::sqrt(2.0f), across = (x - y) / std::sqrt(2.0f);
            bool shaft = along > 0.0f && along < 34.0f && std::fabs(across) < 3.5f;
            // Two teeth below the shaft's end.
            bool teeth = (along > 20.0f && along < 25.0f && across > 0.0f && across < 10.0f) ||
                         (along > 28.0f && along < 33.0f && across > 0.0f && across < 8.0f);
            if (!(bow || shaft || teeth)) continue;
            Rgba c = gold;
            if (bow && r > 12.0f) c = dark;
            if (shaft && across < -1.5f) c = light;
            image.at(ox + x, y) = c;
        }
}

// A gold coin with a rim and a raised mark, in a 64 x 64 cell at (ox, 0).
void DrawCoin(Icons::Image& image, int ox) {
    const Rgba gold = Hex(0xf0c040), rim = Hex(0xa8741a), shine = Hex(0xfff0a0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = x - 31.5f, dy = y - 31.5f, r = std::sqrt(dx * dx + dy * dy);
            if (r > 27.0f) continue;
            Rgba c = r > 23.0f ? rim : gold;
            if (r < 15.0f && r > 11.0f) c = rim;
            if (dx < -8.0f && dy < -8.0f && r > 15.0f && r < 22.0f) c = shine;
            image.at(ox + x, y) = c;
        }
}

nlohmann::json Part(glm::vec3 from, glm::vec3 to, std::uint32_t rgb) {
    const Rgba c = Hex(rgb);
    return {{"From", {from.x, from.y, from.z}}, {"To", {to.x, to.y, to.z}}, {"Color", {c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0}}};
}

nlohmann::json Model(const std::vector<nlohmann::json>& parts) { return {{"$type", "ItemModelData"}, {"Parts", parts}}; }

// The body in the thing's unit cell; the lid with its hinge (the back edge, z 0 of
// the cell, y 0.55) at the origin, so turning it about x opens it.
void WriteChestModels(const fs::path& data, const std::string& name, const Tier& t, int& written) {
    const glm::vec3 lo(0.06f, 0.0f, 0.12f), hi(0.94f, 0.55f, 0.88f);
    std::vector<nlohmann::json> body = {Part(lo, hi, t.wood),
                                        Part({0.2f, 0.0f, 0.11f}, {0.27f, 0.55f, 0.89f}, t.band),
                                        Part({0.73f, 0.0f, 0.11f}, {0.8f, 0.55f, 0.89f}, t.band),
                                        Part({0.1f, 0.44f, 0.12f}, {0.9f, 0.52f, 0.86f}, t.glow)};
    // Lid, hinge at (0, 0.55, 0.12) in the cell: parts in hinge space.
    const float z0 = 0.0f, z1 = 0.78f;
    std::vector<nlohmann::json> lid = {Part({0.04f, 0.0f, z0}, {0.96f, 0.06f, z1}, t.band),
                                       Part({0.06f, 0.06f, z0 + 0.02f}, {0.94f, 0.24f, z1 - 0.02f}, t.wood),
                                       Part({0.2f, 0.0f, z0 - 0.01f}, {0.27f, 0.25f, z1 + 0.01f}, t.band),
                                       Part({0.73f, 0.0f, z0 - 0.01f}, {0.8f, 0.25f, z1 + 0.01f}, t.band),
                                       Part({0.42f, -0.12f, z1}, {0.58f, 0.12f, z1 + 0.05f}, t.metal)};
    written += WriteJson(Model(body), data / "Models/Chests" / (name + "Body.json"));
    written += WriteJson(Model(lid), data / "Models/Chests" / (name + "Lid.json"));
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path assets = argc > 1 ? fs::path(argv[1]) : fs::path(CHESTPAINTER_DEFAULT_ASSETS);
    int written = 0;
    for (const Tier& t : Tiers)
        for (bool open : {false, true})
            written += WriteImage(ChestPicture(t, open), assets / "UI/Chests" / (std::string(t.name) + (open ? "_open.png" : "_closed.png")));

    Icons::Image currency(128, 64);
    DrawKey(currency, 0);
    DrawCoin(currency, 64);
    currency.Outline(Hex(0x14161c, 220));
    written += WriteImage(currency, assets / "UI/currency.png");
    // The engine reads a sprite set by its declared type, so the file names none.
    written += WriteJson({{"Texture", "UI/currency.png"},
                          {"Sprites", {{{"Name", "Key"}, {"Rect", {0, 0, 64, 64}}}, {{"Name", "Coin"}, {"Rect", {64, 0, 64, 64}}}}}},
                         assets / "Data/UI/CurrencySprites.json");

    WriteChestModels(assets / "Data", "Chest", Tiers[0], written);
    for (int i = 0; i < 3; ++i) WriteChestModels(assets / "Data", "SpecialChest" + std::to_string(i), Tiers[i], written);
    std::printf("chestpainter: %d files written under %s\n", written, assets.c_str());
    return written == 6 + 2 + 8 ? 0 : 1;
}
