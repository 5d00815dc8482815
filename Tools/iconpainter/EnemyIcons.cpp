/*
 * Turns the enemy model files under the assets folder into finished icon images in memory, each
 * paired with its .png name. PaintEnemyIcons lists the JSON files, sorts them, gathers the boxes
 * of all parts of a model into one list, then lets DrawBoxes fit them to a square image and adds a
 * dark outline. Files that do not parse, have another type or hold no boxes give no icon.
 */
#include "EnemyIcons.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

namespace Icons {

namespace {

glm::vec3 Vec(const nlohmann::json& v) { return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()}; }

Rgba Colour(const nlohmann::json& c) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128, and 1.0 becomes 255.5, which
    // is cut to 255.
    auto channel = [&](int i) { return static_cast<std::uint8_t>(glm::clamp(c.at(i).get<float>(), 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {channel(0), channel(1), channel(2), 255};
}

}  // namespace

std::vector<std::pair<std::string, Image>> PaintEnemyIcons(const std::filesystem::path& assets, int size) {
    std::vector<std::pair<std::string, Image>> icons;
    const std::filesystem::path folder = assets / "Data/Enemies/Models";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the result order stable between runs.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path);
        // With exceptions turned off, bad JSON comes back as a discarded value, which the next
        // line skips.
        const nlohmann::json model = nlohmann::json::parse(in, nullptr, false);
        if (model.is_discarded() || model.value("$type", "") != "EnemyModelData") continue;
        std::vector<Box> boxes;
        for (const auto& part : model.value("Parts", nlohmann::json::array()))
            for (const auto& b : part.value("Boxes", nlohmann::json::array())) {
                // Models face -Z; the view shows +Z on the left, so the face is turned there.
                const glm::vec3 from = Vec(b.at("From")), to = Vec(b.at("To"));
                Box box;
                // Negating z swaps the ends: z from 2 to 5 becomes -5 to -2, so min needs the
                // larger source z.
                box.min = {std::min(from.x, to.x), std::min(from.y, to.y), -std::max(from.z, to.z)};
                box.max = {std::max(from.x, to.x), std::max(from.y, to.y), -std::min(from.z, to.z)};
                const Rgba c = b.contains("Color") ? Colour(b["Color"]) : Hex(0x808080);
                box.top = box.left = box.right = Flat(c);
                boxes.push_back(std::move(box));
            }
        if (boxes.empty()) {
            std::fprintf(stderr, "iconpainter: %s has no boxes\n", path.c_str());
            continue;
        }
        Image image(size, size);
        DrawBoxes(image, boxes, 4);
        image.Outline(Hex(0x14161c, 200));
        icons.emplace_back(path.stem().string() + ".png", std::move(image));
    }
    return icons;
}

}  // namespace Icons
