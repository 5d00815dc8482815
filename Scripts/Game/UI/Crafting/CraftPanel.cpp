/*
 * Builds the crafting panel in code and returns its CraftUI with the widgets wired in. The helpers
 * above CreateCraftPanel make the single parts; recipe rows and ingredient chips are not built up
 * front but through callbacks that CraftUI and CraftRecipeUI call for their entries. The header
 * and the list are placed from the panel's top left corner, the craft button and the message from
 * its bottom edge. The panel is returned inactive, and CraftUI::Open activates it.
 */
#include "Scripts/Game/UI/Crafting/CraftPanel.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Scripts/Game/UI/Crafting/CraftIngredientUI.h"
#include "Scripts/Game/UI/Crafting/CraftRecipeUI.h"
#include "Scripts/Game/UI/Crafting/CraftUI.h"
#include "Scripts/Game/UI/Crafting/WorkbenchDropSlopUI.h"
#include "Scripts/Game/UI/Effects/CraftExecutionEffectUI.h"
#include "Scripts/Game/UI/Effects/FadeInOutEffectUI.h"
#include "Scripts/Game/UI/InfoMessageUI.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game::UI::Crafting {

namespace {

using Engine::RectTransform;

// Reference pixels. The panel sits right of the inventory panel (992 wide, centred)
// and clear of the drop zones beside it.
constexpr float PanelWidth = 404.0f, PanelHeight = 1000.0f, PanelLeft = 548.0f, PanelY = 30.0f;
// A row takes 108 units, of which 8 are the gap, so its frame is 100 high. The panel width less a
// pad on both sides leaves 404 - 44 = 360 for the content.
constexpr float Pad = 22.0f, SlotSize = 88.0f, SlotGap = 14.0f, RowHeight = 108.0f, RowGap = 8.0f;
constexpr float ButtonHeight = 84.0f, ChipWidth = 84.0f, ChipIcon = 40.0f;
// The number of slots built; a station with a higher SlotsCount still shows four.
constexpr int MaxSlots = 4;
// Rows that cannot be crafted and the idle craft button read as greyed out.
constexpr glm::vec4 DisabledTint{0.45f, 0.45f, 0.5f, 1.0f};

// Places a rectangle by its top-left corner inside its parent.
void TopLeft(RectTransform* rect, glm::vec2 size, glm::vec2 offset) {
    // The pivot matches the anchors, so offsets run from corner to corner. Going down takes a
    // negative y: {22, -70} means 22 to the right and 70 below the parent's corner.
    rect->SetPivot({0.0f, 1.0f});
    rect->SetLayout({0.0f, 1.0f}, {0.0f, 1.0f}, size, offset);
}

// A key binds the label to an entry of the Crafting string table. A null key leaves the text to be
// set later, as for names and counts that depend on the recipe.
Engine::Text* Label(const UIStyleData& style, const char* name, RectTransform* parent, const char* key, float size,
                    Engine::TextAnchor align, bool bold = false) {
    Engine::Text* label = style.MakeLabel(name, parent, size, bold);
    label->SetAlignment(align);
    if (key) {
        auto* localized = label->gameObject()->AddComponent<Engine::LocalizedText>();
        localized->_label = label;
        localized->SetString(Engine::LocalizedString("Crafting", key));
    }
    return label;
}

CraftIngredientUI* MakeChip(const UIStyleData& style, RectTransform* holder, int index) {
    RectTransform* chip = Engine::CreateUIObject("Ingredient " + std::to_string(index), holder);
    // Chips stand side by side by index: index 2 starts at 168.
    TopLeft(chip, {ChipWidth, ChipIcon}, {ChipWidth * static_cast<float>(index), 0.0f});
    Engine::Image* icon = style.MakeImage("Icon", chip, nullptr);
    TopLeft(icon->rectTransform(), glm::vec2(ChipIcon), {0.0f, 0.0f});
    icon->SetPreserveAspect(true);
    Engine::Text* count = Label(style, "Count", chip, nullptr, style.SmallFontSize, Engine::TextAnchor::MiddleLeft, true);
    // The count gets what the icon leaves: 84 - 40 - 4 = 40 wide, starting at 44.
    TopLeft(count->rectTransform(), {ChipWidth - ChipIcon - 4.0f, ChipIcon}, {ChipIcon + 4.0f, 0.0f});
    auto* ui = chip->gameObject()->AddComponent<CraftIngredientUI>();
    ui->_iconImage = icon;
    ui->_countLabel = count;
    ui->_hasAmountColor = style.TextColor;
    ui->_noAmountColor = {1.0f, 0.35f, 0.3f, 1.0f};
    return ui;
}

CraftRecipeUI* MakeRow(const UIStyleData& style, RectTransform* holder, int index) {
    // Read from the holder, so the holder must have its width before the first row is made;
    // CreateCraftPanel gives it 360.
    const float width = holder->sizeDelta().x;
    Engine::Image* frame = style.MakeImage("Recipe " + std::to_string(index), holder, &style.Slot);
    frame->SetRaycastTarget(true);
    frame->rectTransform()->SetPivot({0.5f, 1.0f});
    // Rows hang from the holder's top edge: index 2 starts 216 below it and index 3 at 324.
    frame->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {width, RowHeight - RowGap},
                                      {0.0f, -RowHeight * static_cast<float>(index)});
    // Kept inactive until the fields are set, because CraftRecipeUI::Awake reads _selectButton and
    // would add no click handler if it ran while that was null.
    frame->gameObject()->SetActive(false);
    auto* button = frame->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(frame);
    style.ApplySlotStates(button->colors());
    // Set after the shared slot states, so that this grey is the one that remains for rows that
    // cannot be crafted.
    button->colors().disabledColor = DisabledTint;
    Engine::Image* icon = style.MakeImage("Result", frame->rectTransform(), nullptr);
    TopLeft(icon->rectTransform(), glm::vec2(72.0f), {14.0f, -14.0f});
    icon->SetPreserveAspect(true);
    Engine::Text* amount = Label(style, "Amount", icon->rectTransform(), nullptr, style.CountFontSize, Engine::TextAnchor::LowerRight, true);
    // The anchors span the icon, so the size is relative to it: 8 wider and 4 taller, then moved
    // right and down so that the number overhangs the lower right corner.
    amount->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {8.0f, 4.0f}, {8.0f, -8.0f});
    Engine::Text* name = Label(style, "Name", frame->rectTransform(), nullptr, style.SmallFontSize, Engine::TextAnchor::MiddleLeft, true);
    // Starts at 100 to clear the icon, which ends at 14 + 72 = 86. With a row of 360 the text is
    // 250 wide and leaves 10 free on the right.
    TopLeft(name->rectTransform(), {width - 110.0f, 40.0f}, {100.0f, -8.0f});
    RectTransform* chips = Engine::CreateUIObject("Ingredients", frame->rectTransform());
    // The chips run from 52 to 92 below the frame's top: under the name, which ends at 48, and
    // inside the frame's 100.
    TopLeft(chips, {width - 110.0f, ChipIcon}, {100.0f, -52.0f});
    auto* row = frame->gameObject()->AddComponent<CraftRecipeUI>();
    row->_resultImage = icon;
    row->_resultNameLabel = name;
    row->_resultAmountLabel = amount;
    row->_ingredientsHolder = chips;
    // The callback holds a reference to the style, not a copy, so the style data must outlive the
    // row.
    row->_ingredientUiTemplate = [&style](RectTransform* h, int i) { return MakeChip(style, h, i); };
    row->_selectButton = button;
    row->_frame = frame;
    frame->gameObject()->SetActive(true);
    return row;
}

WorkbenchDropSlopUI* MakeDropSlot(const UIStyleData& style, RectTransform* parent, int index) {
    Engine::Image* frame = style.MakeImage("IngredientSlot " + std::to_string(index), parent, &style.Slot);
    frame->SetRaycastTarget(true);
    // Slots advance by 88 + 14 = 102, so index 2 starts at 204.
    TopLeft(frame->rectTransform(), glm::vec2(SlotSize), {(SlotSize + SlotGap) * static_cast<float>(index), 0.0f});
    // Inactive while it is built, as with the rows, so that the slot component has its icon and
    // clear button before the object is switched on.
    frame->gameObject()->SetActive(false);
    Engine::Image* icon = style.MakeImage("Icon", frame->rectTransform(), nullptr);
    icon->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, glm::vec2(style.IconSize * 0.85f), {0.0f, 0.0f});
    icon->SetPreserveAspect(true);
    Engine::Image* clear = style.MakeImage("Clear", frame->rectTransform(), &style.Button);
    clear->SetRaycastTarget(true);
    // Anchored to the slot's top right corner and moved 4 right and 4 up, so the button juts out
    // over the edge.
    clear->rectTransform()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {34.0f, 34.0f}, {4.0f, 4.0f});
    Label(style, "Text", clear->rectTransform(), nullptr, style.SmallFontSize * 0.75f, Engine::TextAnchor::MiddleCenter, true)
        ->SetText("x");
    auto* clearButton = clear->gameObject()->AddComponent<Engine::Button>();
    clearButton->SetTargetGraphic(clear);
    auto* slot = frame->gameObject()->AddComponent<WorkbenchDropSlopUI>();
    slot->_iconImage = icon;
    slot->_clearButton = clearButton;
    frame->gameObject()->SetActive(true);
    return slot;
}

InfoMessageUI* MakeMessage(const UIStyleData& style, RectTransform* parent, float bottom) {
    RectTransform* box = Engine::CreateUIObject("CraftMessage", parent);
    box->SetPivot({0.5f, 0.0f});
    // The anchors span the panel's width, so the negative size is an inset: 404 - 44 = 360 wide.
    // The bottom argument lifts the box from the panel's lower edge.
    box->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {-2.0f * Pad, 40.0f}, {0.0f, bottom});
    auto* group = box->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    // The message takes no pointer input, so it cannot swallow clicks meant for what lies under
    // it.
    group->SetBlocksRaycasts(false);
    Engine::Text* text = Label(style, "Text", box, nullptr, style.SmallFontSize, Engine::TextAnchor::MiddleCenter, true);
    text->rectTransform()->Stretch();
    text->SetColor(style.AccentColor);
    auto* fade = box->gameObject()->AddComponent<Effects::FadeInOutEffectUI>();
    fade->_canvasGroup = group;
    fade->_popInDuration = 0.2f;
    fade->_popOutDuration = 0.4f;
    auto* message = box->gameObject()->AddComponent<InfoMessageUI>();
    message->_popEffect = fade;
    message->_infoLabel = text;
    message->_hideTimeSeconds = 2.5f;
    box->gameObject()->SetActive(false);
    return message;
}

}  // namespace

CraftUI* CreateCraftPanel(RectTransform* parent) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Image* panel = style.MakeImage("CraftPanel", parent, &style.Panel);
    panel->SetRaycastTarget(true);
    panel->rectTransform()->SetPivot({0.0f, 0.5f});
    panel->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {PanelWidth, PanelHeight}, {PanelLeft, PanelY});
    // Made inactive before the components are added and left so. The content group sits on this
    // same object, so activating it through _content shows the whole panel.
    panel->gameObject()->SetActive(false);
    auto* content = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
    RectTransform* root = panel->rectTransform();
    const float inner = PanelWidth - 2.0f * Pad;

    Engine::Text* name = Label(style, "StationName", root, nullptr, style.TitleFontSize, Engine::TextAnchor::MiddleLeft, true);
    TopLeft(name->rectTransform(), {inner, 52.0f}, {Pad, -16.0f});
    Engine::Text* description = Label(style, "StationDescription", root, nullptr, style.SmallFontSize * 0.85f, Engine::TextAnchor::UpperLeft);
    TopLeft(description->rectTransform(), {inner, 56.0f}, {Pad, -70.0f});
    description->SetWrapping(true);
    description->SetColor(style.TextDimColor);

    RectTransform* slots = Engine::CreateUIObject("IngredientSlots", root);
    TopLeft(slots, {inner, SlotSize}, {Pad, -148.0f});
    Engine::Text* hint = Label(style, "FilterHint", root, "craft.filter", style.SmallFontSize * 0.7f, Engine::TextAnchor::MiddleLeft);
    TopLeft(hint->rectTransform(), {inner, 30.0f}, {Pad, -242.0f});
    hint->SetColor(style.TextDimColor);
    Engine::Text* count = Label(style, "RecipeCount", root, nullptr, style.SmallFontSize * 0.85f, Engine::TextAnchor::MiddleLeft);
    TopLeft(count->rectTransform(), {inner, 34.0f}, {Pad, -274.0f});

    // The rows scroll inside a clipped viewport.
    const float listTop = 314.0f, listBottom = Pad + ButtonHeight + 56.0f;
    // The list gets the height left between header and footer: 1000 - 314 - 162 = 524, nearly five
    // rows. The footer's 162 is the pad, the button and 56 for the message.
    RectTransform* viewport = Engine::CreateUIObject("RecipeList", root);
    TopLeft(viewport, {inner, PanelHeight - listTop - listBottom}, {Pad, -listTop});
    viewport->gameObject()->AddComponent<Engine::RectMask2D>();
    // Fully transparent but still a raycast target, so the gaps between rows and the space below
    // them also receive pointer input for scrolling.
    Engine::Image* hit = style.MakeImage("Hit", viewport, nullptr, glm::vec4(0.0f));
    hit->rectTransform()->Stretch();
    hit->SetRaycastTarget(true);
    RectTransform* holder = Engine::CreateUIObject("Recipes", viewport);
    holder->SetPivot({0.5f, 1.0f});
    // The height starts at 0 and CraftUI::ShowRecipes sets it from the number of rows; the top
    // pivot makes it grow downwards. Six rows give 648, more than the viewport's 524, so the list
    // can scroll.
    holder->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {inner, 0.0f}, {0.0f, 0.0f});
    auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(holder);
    scroll->horizontal = false;

    Engine::Image* button = style.MakeImage("CraftButton", root, &style.Button);
    button->SetRaycastTarget(true);
    button->rectTransform()->SetPivot({0.5f, 0.0f});
    button->rectTransform()->SetLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {inner, ButtonHeight}, {0.0f, Pad});
    Engine::Image* fill = style.MakeImage("Progress", button->rectTransform(), &style.BarFill, style.AccentColor * glm::vec4(1, 1, 1, 0.7f));
    // Stretched over the button and 12 smaller both ways, which leaves a border of 6 on each side:
    // 348 by 72 inside 360 by 84.
    fill->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-12.0f, -12.0f}, {0.0f, 0.0f});
    fill->SetType(Engine::ImageType::Filled);
    fill->SetFillMethod(Engine::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    // Stays off until a craft starts; CraftUI switches this object on for the effect and off again
    // afterwards.
    fill->gameObject()->SetActive(false);
    auto* effect = fill->gameObject()->AddComponent<Effects::CraftExecutionEffectUI>();
    effect->_mask = fill;
    Label(style, "Text", button->rectTransform(), "craft.button", style.BodyFontSize, Engine::TextAnchor::MiddleCenter, true)
        ->rectTransform()->Stretch();
    auto* craftButton = button->gameObject()->AddComponent<Engine::Button>();
    craftButton->SetTargetGraphic(button);
    style.ApplySlotStates(craftButton->colors());
    craftButton->colors().disabledColor = DisabledTint;

    auto* ui = panel->gameObject()->AddComponent<CraftUI>();
    ui->_content = content;
    ui->_recipesUiHolder = holder;
    ui->_recipeUiTemplate = [&style](RectTransform* h, int i) { return MakeRow(style, h, i); };
    // Must be the same step that MakeRow uses, or the holder's height would no longer match the
    // rows in it.
    ui->_rowHeight = RowHeight;
    ui->_countLabel = count;
    ui->_craftStationName = name;
    ui->_craftStationDescription = description;
    ui->_craftButton = craftButton;
    ui->_craftEffectUi = effect;
    ui->_scroll = scroll;
    // The message starts 116 above the panel's bottom and ends at 156, just under the list's lower
    // edge at 162.
    ui->_infoMessage = MakeMessage(style, root, Pad + ButtonHeight + 10.0f);
    // Pushed in index order, since CraftUI shows ingredient k of a recipe in slot k.
    for (int i = 0; i < MaxSlots; ++i) ui->_recipeSlots.push_back(MakeDropSlot(style, slots, i));
    // Hidden until a station opens.
    return ui;
}

}  // namespace Tolvarin::Game::UI::Crafting
