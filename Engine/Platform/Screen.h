// The screen the game draws to: its size in pixels (origin bottom-left, y up, as
// pointer and touch positions are given) and mouse capture for first-person play.
#pragma once

#include <functional>

namespace Engine {

class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static float dpi() { return s_dpi; }
    static void SetSize(int width, int height) { s_width = width; s_height = height; }
    static void SetDpi(float dpi) { s_dpi = dpi; }

    // Relative mouse mode: the cursor is hidden and motion arrives as deltas.
    static bool mouseCaptured() { return s_captured; }
    static void SetMouseCaptured(bool captured) {
        s_captured = captured;
        if (s_captureHandler) s_captureHandler(captured);
    }
    static void SetCaptureHandler(std::function<void(bool)> handler) { s_captureHandler = std::move(handler); }

private:
    static inline int s_width = 1280;
    static inline int s_height = 720;
    static inline float s_dpi = 96.0f;
    static inline bool s_captured = false;
    static inline std::function<void(bool)> s_captureHandler;
};

}  // namespace Engine
