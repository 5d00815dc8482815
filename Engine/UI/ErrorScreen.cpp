/*
 * Builds a full-screen error display from scratch: a scaled canvas, an opaque background, a panel
 * and two text blocks made by a shared helper. Positions are given as fractions of the parent, so
 * the layout follows the screen size. The caller receives the canvas, and nothing here removes it.
 */
#include "Engine/UI/ErrorScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine {

namespace {

Text* Label(const char* name, RectTransform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, const std::string& text, float size,
            bool bold, glm::vec4 colour) {
    RectTransform* rect = CreateUIObject(name, parent);
    rect->SetLayout(anchorMin, anchorMax, {0, 0}, {0, 0});
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetBold(bold);
    label->SetWrapping(true);
    label->SetRichText(false);  // the error may hold any text, angle brackets included
    label->SetAlignment(TextAnchor::UpperLeft);
    label->SetColor(colour);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

Canvas* ShowErrorScreen(const std::string& title, const std::string& detail) {
    auto* canvas = GameObject::Create("ErrorScreen")->AddComponent<Canvas>();
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({1280, 720});
    // Above the 30000 used by an open dropdown list, so that cannot cover the error.
    canvas->SetSortingOrder(32000);
    RectTransform* root = canvas->rectTransform();

    RectTransform* back = CreateUIObject("Background", root);
    back->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0});
    back->gameObject()->AddComponent<Image>()->SetColor({0.09f, 0.10f, 0.13f, 1.0f});

    RectTransform* panel = CreateUIObject("Panel", root);
    // On a 1280 by 720 canvas this spans x 128 to 1152 and y 144 to 576. The text anchors below
    // are fractions of that panel, not of the screen.
    panel->SetLayout({0.1f, 0.2f}, {0.9f, 0.8f}, {0, 0}, {0, 0});
    panel->gameObject()->AddComponent<Image>()->SetColor({0.18f, 0.12f, 0.12f, 1.0f});
    Label("Title", panel, {0.05f, 0.72f}, {0.95f, 0.92f}, title, 40.0f, true, {1.0f, 0.86f, 0.55f, 1.0f});
    Label("Detail", panel, {0.05f, 0.08f}, {0.95f, 0.68f}, detail, 22.0f, false, {0.95f, 0.95f, 0.95f, 1.0f});
    return canvas;
}

}  // namespace Engine
