// The screens' one visual style and their layout, as authored data
// (Assets/Data/UI/UIStyle.json): frame sprites, colours, font sizes, the slot states
// and named rectangles placed on a 1920 x 1080 reference canvas.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class AssetReader;
class Canvas;
class Image;
class RectTransform;
class Text;
struct ColorBlock;
}  // namespace Engine

namespace Tolvarin::Game::UI {

struct UISpriteStyle {
    std::string Path;          // under Assets/
    glm::vec4 Border{0.0f};    // nine-slice: left, bottom, right, top
    void Read(const Engine::AssetReader& r);
};

// One authored rectangle: anchors and pivot in 0..1 of the parent, size and
// position in reference pixels.
struct UILayoutRect {
    std::string Name;
    glm::vec2 AnchorMin{0.5f}, AnchorMax{0.5f}, Pivot{0.5f};
    glm::vec2 Position{0.0f}, Size{100.0f};
    void Read(const Engine::AssetReader& r);
};

class UIStyleData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "UI/UIStyle.json";

    glm::vec2 ReferenceResolution{1920.0f, 1080.0f};
    float MatchWidthOrHeight = 0.5f;

    UISpriteStyle Panel, Slot, SlotHover, SlotPressed, SlotMarker, Button, BarBack, BarFill, Zone, Dot, Vignette;

    glm::vec4 TextColor{1.0f}, TextDimColor{0.8f, 0.8f, 0.8f, 1.0f}, TextShadowColor{0.0f, 0.0f, 0.0f, 0.6f};
    glm::vec4 HealthColor{0.85f, 0.2f, 0.2f, 1.0f}, StaminaColor{0.95f, 0.75f, 0.2f, 1.0f};
    glm::vec4 OverlayColor{0.05f, 0.06f, 0.08f, 1.0f}, AccentColor{0.95f, 0.76f, 0.3f, 1.0f};
    glm::vec4 SlotNormal{1.0f}, SlotHighlighted{1.0f}, SlotPressedTint{0.85f, 0.85f, 0.85f, 1.0f}, SlotDisabled{1.0f, 1.0f, 1.0f, 0.5f};

    float TitleFontSize = 40.0f, BodyFontSize = 30.0f, SmallFontSize = 24.0f, CountFontSize = 26.0f;
    float StatusFontSize = 30.0f, IslandNameFontSize = 72.0f;

    float SlotSize = 96.0f, SlotSpacing = 10.0f, IconSize = 72.0f;
    int MainGridColumns = 9;

    std::vector<UILayoutRect> Layouts;

    void Read(const Engine::AssetReader& r) override;

    // The shipped style, or the built-in defaults (logged) when it cannot be read.
    static const UIStyleData& Current();

    // The sprite of a style entry, loaded once per path (null when it cannot be read).
    static Engine::SpritePtr Sprite(const UISpriteStyle& style);
    const UILayoutRect* FindLayout(const std::string& name) const;
    // Places the rectangle by its authored layout; false (logged once) when there is none.
    bool Place(Engine::RectTransform* rect, const std::string& layoutName) const;

    // Building blocks every screen uses, so they all look alike.
    Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) const;
    Engine::Image* MakeImage(const std::string& name, Engine::RectTransform* parent, const UISpriteStyle* sprite,
                             glm::vec4 color = glm::vec4(1.0f)) const;
    Engine::Text* MakeLabel(const std::string& name, Engine::RectTransform* parent, float fontSize, bool bold = false) const;
    void ApplySlotStates(Engine::ColorBlock& colors) const;
};

}  // namespace Tolvarin::Game::UI
