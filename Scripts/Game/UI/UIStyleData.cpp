/*
 * Reads the screens' style from its JSON asset and builds UI objects that follow it. Callers take
 * the style from Current, make a root with MakeCanvas, add children with MakeImage and MakeLabel,
 * and position them by layout name with Place. The sprite cache and the record of layouts already
 * warned about are function statics, so all style objects share them.
 */
#include "Scripts/Game/UI/UIStyleData.h"

#include <map>
#include <set>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Tolvarin::Game::UI {

ENGINE_REGISTER_ASSET(UIStyleData);

void UISpriteStyle::Read(const Engine::AssetReader& r) {
    r.Field("Path", Path);
    r.Optional("Border", Border);
}

void UILayoutRect::Read(const Engine::AssetReader& r) {
    r.Field("Name", Name);
    // "Anchor" is shorthand that sets both corners to one point. It is read first so that the two
    // longer keys can override it: Anchor (0.5, 1) with AnchorMax (1, 1) gives corners (0.5, 1)
    // and (1, 1).
    if (r.Has("Anchor")) {
        r.Field("Anchor", AnchorMin);
        AnchorMax = AnchorMin;
    }
    r.Optional("AnchorMin", AnchorMin);
    r.Optional("AnchorMax", AnchorMax);
    r.Optional("Pivot", Pivot);
    r.Optional("Position", Position);
    r.Optional("Size", Size);
}

void UIStyleData::Read(const Engine::AssetReader& r) {
    r.Optional("ReferenceResolution", ReferenceResolution);
    r.Optional("MatchWidthOrHeight", MatchWidthOrHeight);
    r.Field("Panel", Panel);
    r.Field("Slot", Slot);
    r.Field("SlotHover", SlotHover);
    r.Field("SlotPressed", SlotPressed);
    r.Field("SlotMarker", SlotMarker);
    r.Field("Button", Button);
    r.Field("BarBack", BarBack);
    r.Field("BarFill", BarFill);
    r.Field("Zone", Zone);
    r.Field("Dot", Dot);
    r.Field("Vignette", Vignette);
    r.Optional("TextColor", TextColor);
    r.Optional("TextDimColor", TextDimColor);
    r.Optional("TextShadowColor", TextShadowColor);
    r.Optional("HealthColor", HealthColor);
    r.Optional("StaminaColor", StaminaColor);
    r.Optional("OverlayColor", OverlayColor);
    r.Optional("AccentColor", AccentColor);
    r.Optional("SlotNormal", SlotNormal);
    r.Optional("SlotHighlighted", SlotHighlighted);
    r.Optional("SlotPressedTint", SlotPressedTint);
    r.Optional("SlotDisabled", SlotDisabled);
    r.Optional("TitleFontSize", TitleFontSize);
    r.Optional("BodyFontSize", BodyFontSize);
    r.Optional("SmallFontSize", SmallFontSize);
    r.Optional("CountFontSize", CountFontSize);
    r.Optional("StatusFontSize", StatusFontSize);
    r.Optional("IslandNameFontSize", IslandNameFontSize);
    r.Optional("SlotSize", SlotSize);
    r.Optional("SlotSpacing", SlotSpacing);
    r.Optional("IconSize", IconSize);
    r.Optional("MainGridColumns", MainGridColumns);
    // Checked after the read, so it tests the final value whether authored or default; the default
    // of 9 passes.
    if (MainGridColumns < 1) r.Fail("MainGridColumns", "must be at least 1");
    r.Field("Layouts", Layouts);
}

// Returns a reference in every case. The fallback is static, so it stays valid for callers that
// hold on to it, and without an asset database it is returned without a log entry.
const UIStyleData& UIStyleData::Current() {
    static const UIStyleData fallback;
    auto* assets = Engine::AssetDatabase::Current();
    if (!assets) return fallback;
    std::string error;
    if (auto* style = assets->TryLoad<UIStyleData>(AssetPath, error)) return *style;
    static bool logged = false;
    // std::exchange returns the old flag while setting it, so only the first failure is logged,
    // though each call tries the load again.
    if (!std::exchange(logged, true)) Engine::Log::Error("UI style: " + error + "; the screens use plain defaults");
    return fallback;
}

Engine::SpritePtr UIStyleData::Sprite(const UISpriteStyle& style) {
    // The key holds the border as well as the path, so one image used with two borders gives two
    // sprites. The border is stored as a tuple because std::map needs an ordering, which glm::vec4
    // does not have.
    static std::map<std::pair<std::string, std::tuple<float, float, float, float>>, Engine::SpritePtr> cache;
    if (style.Path.empty()) return nullptr;
    auto key = std::make_pair(style.Path, std::make_tuple(style.Border.x, style.Border.y, style.Border.z, style.Border.w));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Engine::SpritePtr sprite = Engine::LoadSprite(Engine::Paths::AssetsPath() + "/" + style.Path, style.Border);
    // A null result is cached too, so a file that could not be read is not tried again.
    cache.emplace(key, sprite);
    return sprite;
}

// With duplicate names the first one wins. The pointer leads into Layouts, so it is valid only
// until that vector changes.
const UILayoutRect* UIStyleData::FindLayout(const std::string& name) const {
    for (const UILayoutRect& l : Layouts)
        if (l.Name == name) return &l;
    return nullptr;
}

bool UIStyleData::Place(Engine::RectTransform* rect, const std::string& layoutName) const {
    const UILayoutRect* l = FindLayout(layoutName);
    if (!l) {
        static std::set<std::string> missing;
        // insert reports true only for a name not yet in the set, which limits the warning to one
        // per name. The rectangle is left as it was.
        if (missing.insert(layoutName).second) Engine::Log::Warning("UI style: no layout named " + layoutName);
        return false;
    }
    rect->SetPivot(l->Pivot);
    rect->SetLayout(l->AnchorMin, l->AnchorMax, l->Size, l->Position);
    return true;
}

Engine::Canvas* UIStyleData::MakeCanvas(const std::string& name, int sortingOrder) const {
    auto* canvas = Engine::GameObject::Create(name)->AddComponent<Engine::Canvas>();
    canvas->SetReferenceResolution(ReferenceResolution);
    canvas->SetMatchWidthOrHeight(MatchWidthOrHeight);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

Engine::Image* UIStyleData::MakeImage(const std::string& name, Engine::RectTransform* parent, const UISpriteStyle* sprite,
                                      glm::vec4 color) const {
    Engine::RectTransform* rect = Engine::CreateUIObject(name, parent);
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    if (sprite) {
        image->SetSprite(Sprite(*sprite));
        // Any non-zero border selects nine-slice drawing, which keeps the corners unstretched;
        // without a border the image keeps its default type.
        if (sprite->Border != glm::vec4(0.0f)) image->SetType(Engine::ImageType::Sliced);
    }
    image->SetColor(color);
    // Images and labels made here ignore the pointer, so one that should react to it must have
    // this turned on by its caller.
    image->SetRaycastTarget(false);
    return image;
}

Engine::Text* UIStyleData::MakeLabel(const std::string& name, Engine::RectTransform* parent, float fontSize, bool bold) const {
    Engine::RectTransform* rect = Engine::CreateUIObject(name, parent);
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    // The default font follows the selected language's script.
    text->SetFontSize(fontSize);
    text->SetBold(bold);
    text->SetColor(TextColor);
    text->SetRaycastTarget(false);
    return text;
}

// Overwrites just the five state colours. Selected shares the highlighted colour, so keyboard or
// gamepad selection looks the same as hovering.
void UIStyleData::ApplySlotStates(Engine::ColorBlock& colors) const {
    colors.normalColor = SlotNormal;
    colors.highlightedColor = SlotHighlighted;
    colors.selectedColor = SlotHighlighted;
    colors.pressedColor = SlotPressedTint;
    colors.disabledColor = SlotDisabled;
}

}  // namespace Tolvarin::Game::UI
