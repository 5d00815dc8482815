// Layout and draw-list build of a screen with 200 widgets and 2,000 glyphs: 100
// buttons in a grid inside a scroll view, each an image with a 20-character label.
#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

namespace {

// Times UISystem::BuildDrawList on a screen of buttons, once with the labels left alone and once
// with every label rewritten before each build. The constructor builds the object tree under a
// canvas and keeps the Text pointers, which the second benchmark uses to change the labels. Both
// benchmarks create the Runtime, then the screen, step one frame and build once before timing
// starts.
struct Screen200 {
    std::vector<Engine::Text*> labels;
    Screen200() {
        using namespace Engine;
        Screen::SetSize(1280, 720);
        auto* canvas = GameObject::Create("Screen")->AddComponent<Canvas>();
        canvas->SetReferenceResolution({1920, 1080});
        auto* grid = CreateUIObject("Grid", canvas->rectTransform());
        grid->Stretch();
        auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
        layout->cellSize = {180, 60};
        layout->spacing = {8, 8};
        layout->padding = {10, 10, 10, 10};
        for (int i = 0; i < 100; ++i) {
            auto* cell = CreateUIObject("Button" + std::to_string(i), grid);
            cell->gameObject()->AddComponent<Image>();
            cell->gameObject()->AddComponent<Button>();
            auto* label = CreateUIObject("Label", cell);
            label->Stretch();
            auto* text = label->gameObject()->AddComponent<Text>();
            text->SetFontSize(18);
            text->SetAlignment(TextAnchor::MiddleCenter);
            char buf[32];
            // The zero-padded index keeps the length fixed: 5 + 3 + 12 characters for any i from 0
            // to 99, which fits buf with its terminator.
            std::snprintf(buf, sizeof buf, "Item %03d crafted now", i);  // 20 characters
            text->SetText(buf);
            labels.push_back(text);
        }
    }
};

void BM_UILayoutAndDrawList(benchmark::State& state) {
    Engine::Runtime runtime(1.0 / 60.0);
    Screen200 screen;
    runtime.Step();
    // This build runs outside the timed loop, so first-time work is not measured; it also gives
    // list a value before the loop.
    const Engine::UIDrawList* list = &Engine::UISystem::BuildDrawList();
    for (auto _ : state) {
        list = &Engine::UISystem::BuildDrawList();
        benchmark::DoNotOptimize(list->quadCount());
    }
    state.counters["quads"] = static_cast<double>(list->quadCount());
}
BENCHMARK(BM_UILayoutAndDrawList)->Unit(benchmark::kMicrosecond);

// The same frame when every label changed (a counter ticking on each button).
void BM_UILayoutAndDrawListNewText(benchmark::State& state) {
    Engine::Runtime runtime(1.0 / 60.0);
    Screen200 screen;
    runtime.Step();
    Engine::UISystem::BuildDrawList();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Formatting and SetText run inside the timed loop, so their cost is part of the result.
        for (std::size_t i = 0; i < screen.labels.size(); ++i) {
            char buf[48];
            // Still 20 characters (5 + 3 + 9 + 3), so the glyph count matches the unchanged
            // screen. The remainder keeps the counter at three digits: frame 1000 prints 000,
            // which still differs from the 999 before it.
            std::snprintf(buf, sizeof buf, "Item %03d crafted %03d", static_cast<int>(i % 1000), frame % 1000);
            screen.labels[i]->SetText(buf);
        }
        benchmark::DoNotOptimize(Engine::UISystem::BuildDrawList().quadCount());
    }
}
BENCHMARK(BM_UILayoutAndDrawListNewText)->Unit(benchmark::kMicrosecond);

}  // namespace
