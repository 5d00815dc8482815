// A screenshot read back for window tests, and counts of the pixels that changed
// clearly between two shots of one view, inside or outside a box.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Platform/ImageFile.h"

namespace TestSupport {

struct Shot {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;

    static Shot Read(const std::string& path) {
        Shot s;
        std::string error;
        EXPECT_TRUE(Engine::ReadPng(path, s.rgba, s.w, s.h, &error)) << error;
        return s;
    }
    // Pixels that changed clearly (summed channel difference over 60), outside a box
    // given in fractions of the picture (y from the top).
    long ChangedOutside(const Shot& other, float x0, float y0, float x1, float y1) const { return Changed(other, x0, y0, x1, y1, false); }
    long ChangedInside(const Shot& other, float x0, float y0, float x1, float y1) const { return Changed(other, x0, y0, x1, y1, true); }

private:
    long Changed(const Shot& other, float x0, float y0, float x1, float y1, bool inside) const {
        long changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
                const float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
                if ((fx >= x0 && fx <= x1 && fy >= y0 && fy <= y1) != inside) continue;
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
                int d = 0;
                for (std::size_t c = 0; c < 3; ++c) d += std::abs(static_cast<int>(rgba[i + c]) - static_cast<int>(other.rgba[i + c]));
                if (d > 60) ++changed;
            }
        return changed;
    }
};

}  // namespace TestSupport
