/*
 * Paints a flat front view of a model over a shaded disc, without a depth buffer: parts are sorted
 * by their front face and later ones overwrite earlier ones. Only from, to and color are used, so
 * turned parts, wedges and tiles appear as plain upright rectangles.
 */
#include "Portrait.h"

#include <algorithm>
#include <cmath>

namespace Modeler {

std::vector<std::uint8_t> Portrait(const Model& model, glm::vec4 backdrop) {
    const int n = PortraitSize;
    std::vector<glm::vec4> pixels(static_cast<std::size_t>(n * n), glm::vec4(0.0f));
    // A disc of the backdrop colour, lighter toward the top.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / n - 0.5f, dy = (static_cast<float>(y) + 0.5f) / n - 0.5f;
            if (dx * dx + dy * dy <= 0.24f) pixels[static_cast<std::size_t>(y * n + x)] = Shade(backdrop, 1.15f - 0.4f * (dy + 0.5f));
        }
    // The view: x from -0.5 to 0.5, y from 1.05 to 2.05 (head and shoulders).
    const float left = -0.5f, top = 2.12f, scale = static_cast<float>(n) / 1.0f;
    std::vector<const Part*> order;
    for (const Part& p : model) order.push_back(&p);
    // Farthest front face first. The stable sort keeps parts with equal depth in model order, so
    // the later one wins.
    std::stable_sort(order.begin(), order.end(), [](const Part* a, const Part* b) { return a->to.z < b->to.z; });
    for (const Part* p : order) {
        // Rounding outward keeps thin parts at least a pixel wide. The head, x -0.2 to 0.2, gives
        // 38.4 and 89.6, hence columns 38 to 89.
        const int x0 = static_cast<int>(std::floor((p->from.x - left) * scale)), x1 = static_cast<int>(std::ceil((p->to.x - left) * scale));
        const int y0 = static_cast<int>(std::floor((top - p->to.y) * scale)), y1 = static_cast<int>(std::ceil((top - p->from.y) * scale));
        // Only the loop is clipped, not x0 to y1, so a box cut off by the picture gets no false
        // rim at the cut.
        for (int y = std::max(y0, 0); y < std::min(y1, n); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, n); ++x) {
                // A darker rim reads as the box's edge.
                const bool edge = x == x0 || x == x1 - 1 || y == y0 || y == y1 - 1;
                pixels[static_cast<std::size_t>(y * n + x)] = edge && (x1 - x0) > 3 && (y1 - y0) > 3 ? Shade(p->color, 0.78f) : p->color;
            }
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        for (int c = 0; c < 4; ++c)
            rgba[i * 4 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::lround(std::clamp(pixels[i][c], 0.0f, 1.0f) * 255.0f));
    return rgba;
}

}  // namespace Modeler
