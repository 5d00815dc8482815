/*
 * Builds the shop user interface in code and wires the finished widgets into the components that
 * run it. The helpers create widgets and fill their components' fields; MakeShopView combines them
 * and stores lambdas that produce category buttons, sections and tiles on request. One function
 * builds the survival screen, another the creative item shop, boost screen and boost indicators,
 * and the two AddShopScreens overloads hand these to the mode's UI controller and append a section
 * to the state report. The stored lambdas hold the shared UIStyleData by reference, so it has to
 * outlive the screens. Build order matters, because later siblings draw on top.
 */
#include "App/ShopScreens.h"

#include <algorithm>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/SpriteSet.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Shop/ShopCategoryData.h"
#include "Scripts/Game/Inputs/GameInputScreen.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/Shop/Creative/CreativeBoostSystem.h"
#include "Scripts/Game/Shop/ShopSystem.h"
#include "Scripts/Game/UI/CreativeUIController.h"
#include "Scripts/Game/UI/GameUIController.h"
#include "Scripts/Game/UI/UIStateReport.h"
#include "Scripts/Game/UI/Shop/AccountViewUI.h"
#include "Scripts/Game/UI/Shop/BoostIndicationScreen.h"
#include "Scripts/Game/UI/Shop/BoostListUI.h"
#include "Scripts/Game/UI/Shop/CoinShopPopup.h"
#include "Scripts/Game/UI/Shop/CreativeBoostScreen.h"
#include "Scripts/Game/UI/Shop/GameShopUI.h"
#include "Scripts/Game/UI/Shop/ShopBuyFeedbackUI.h"
#include "Scripts/Game/UI/Shop/ShopBuyResultStatusUI.h"
#include "Scripts/Game/UI/Shop/ShopCategoryUI.h"
#include "Scripts/Game/UI/Shop/ShopItemUI.h"
#include "Scripts/Game/UI/Shop/SurvivalShopScreen.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::App {

namespace {

using Engine::RectTransform;
using Engine::TextAnchor;
using Game::UI::UIStyleData;
namespace Shop = Game::Shop;

// Above the HUD and the inventory (20), below the quick bar (30); the item shop
// sits just above the inventory's overlay.
constexpr int ShopOrder = 25, ItemShopOrder = 21;
const char* const CurrencySpritesPath = "Shop/CurrencySprites.json";

// Gives null both when there is no asset database and when the set fails to load, but only the
// second case is logged. Callers pass the result straight on to their label.
const Engine::SpriteSet* CurrencySprites() {
    auto* assets = Engine::AssetDatabase::Current();
    if (!assets) return nullptr;
    std::string error;
    auto* set = assets->TryLoad<Engine::SpriteSet>(CurrencySpritesPath, error);
    // Static, because this function runs again for each price label and toast, and one missing
    // file would otherwise log the same error for every tile. The && stops early when the set
    // loaded, so the flag flips only on a failure; std::exchange returns the old value, false the
    // first time (which logs) and true from then on.
    static bool logged = false;
    if (!set && !std::exchange(logged, true)) Engine::Log::Error("Shop: " + error + "; prices show without the coin icon");
    return set;
}

Engine::SpritePtr ShopSprite(const char* file) { return UIStyleData::Sprite({std::string("UI/Shop/") + file, glm::vec4(0.0f)}); }

// A label; a key of the "Shop" table ("shop.…", "boost.…") keeps it in the selected language.
Engine::Text* Label(const UIStyleData& style, const char* name, RectTransform* parent, const std::string& text, float size,
                    TextAnchor align = TextAnchor::MiddleCenter, bool bold = false) {
    Engine::Text* label = style.MakeLabel(name, parent, size, bold);
    label->SetAlignment(align);
    // Searching backwards from position 0 can match only at index 0, so this is a starts-with
    // test. "shop.title" becomes a table key, while "X", "+" and the empty string are shown as
    // they stand. Text that happens to begin with one of the two prefixes would be taken for a
    // key.
    if (text.rfind("shop.", 0) == 0 || text.rfind("boost.", 0) == 0) {
        auto* localized = label->gameObject()->AddComponent<Engine::LocalizedText>();
        // The target label is set before the string, so the component knows where to write by the
        // time SetString gives it something to show.
        localized->_label = label;
        localized->SetString(Engine::LocalizedString("Shop", text));
    } else {
        label->SetText(text);
    }
    return label;
}

// Starts empty; the component that receives the label writes the amount. Rich text and the sprite
// set go together here, since the coin icon is drawn from within the text. The accent colour is a
// default that a caller may replace, as MakeBalance does.
Engine::Text* PriceLabel(const UIStyleData& style, const char* name, RectTransform* parent, float size) {
    Engine::Text* label = Label(style, name, parent, "", size, TextAnchor::MiddleCenter, true);
    label->SetRichText(true);
    label->SetSpriteSet(CurrencySprites());
    label->SetColor(style.AccentColor);
    return label;
}

// The background image does double duty: as a raycast target it receives the pointer, and as the
// target graphic it shows the button's state. The caption is a stretched child, so it stays
// centred whatever size the caller gives the button afterwards. No click listener is attached
// here; that is left to the caller or to the component that gets the button.
Engine::Button* MakeButton(const UIStyleData& style, const char* name, RectTransform* parent, const std::string& caption,
                           float fontSize) {
    Engine::Image* image = style.MakeImage(name, parent, &style.Button);
    image->SetRaycastTarget(true);
    if (!caption.empty()) Label(style, "Text", image->rectTransform(), caption, fontSize, TextAnchor::MiddleCenter, true)->rectTransform()->Stretch();
    auto* button = image->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    return button;
}

// The X at a panel's upper right; closing goes through the router, so play comes back.
void MakeCloseButton(const UIStyleData& style, RectTransform* panel, Game::GameStateSystem* router, const char* name) {
    Engine::Button* close = MakeButton(style, name, panel, "X", style.BodyFontSize);
    // With the pivot in the upper right corner the offset counts from corner to corner, so the 56
    // by 56 button ends 14 units inside the panel's top and right edges. With a centred pivot the
    // same offset would push part of it outside.
    close->GetComponent<RectTransform>()->SetPivot({1.0f, 1.0f});
    close->GetComponent<RectTransform>()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {56.0f, 56.0f}, {-14.0f, -14.0f});
    // The router pointer is copied into the listener, so the router must live as long as the
    // button can be clicked. A null router is allowed and makes the click do nothing.
    close->onClick.AddListener([router] {
        if (router) router->CloseUI();
    });
}

// Dims what lies behind with the style's overlay colour but a fixed alpha of 0.85, whatever alpha
// the style has. Being a raycast target, it also catches clicks that miss the panel, so they don't
// reach the interface below. Call it before creating the panel, or it would cover the panel.
Engine::Image* Overlay(const UIStyleData& style, RectTransform* root) {
    Engine::Image* overlay = style.MakeImage("Overlay", root, nullptr, glm::vec4(glm::vec3(style.OverlayColor), 0.85f));
    overlay->rectTransform()->Stretch();
    overlay->SetRaycastTarget(true);
    return overlay;
}

// The measurements that tile, section and highlight must agree on. The column count has to fit the
// view's width with the grid's gaps of 14: the survival shop needs 7 * 176 + 6 * 14 = 1316 of its
// 1340 units, the creative one 3 * 150 + 2 * 14 = 478 of 500.
struct TileSize {
    glm::vec2 Cell{180.0f, 220.0f};
    float Icon = 88.0f;
    int Columns = 6;
};

// Builds one item tile with empty labels and no icon sprite; ShopItemUI gets pointers to the parts
// and fills them for its item. The tile sets no size for itself, because the section's grid gives
// it the cell size.
Shop::ShopItemUI* MakeTile(const UIStyleData& style, RectTransform* parent, TileSize size) {
    Engine::Image* frame = style.MakeImage("ShopItem", parent, &style.Slot);
    frame->SetRaycastTarget(true);
    RectTransform* root = frame->rectTransform();
    auto* button = frame->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(frame);
    style.ApplySlotStates(button->colors());
    Engine::Image* icon = style.MakeImage("Icon", root, nullptr);
    icon->SetPreserveAspect(true);
    // Anchored to the top middle and placed by its centre, so half the icon's size is added to
    // keep a margin of 16 above it at any size. For an icon of 88 the centre lies at -16 - 44 =
    // -60, and the icon covers 16 to 104 units below the tile's top.
    icon->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, glm::vec2(size.Icon), {0.0f, -16.0f - size.Icon * 0.5f});
    Engine::Text* quantity = Label(style, "Quantity", root, "", style.SmallFontSize * 0.85f, TextAnchor::UpperRight, true);
    quantity->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, 34.0f}, {0.0f, -22.0f});
    Engine::Text* name = Label(style, "Name", root, "", style.SmallFontSize * 0.8f);
    name->SetWrapping(true);
    // Name and price are measured from the bottom edge: the name covers 84 - 28 = 56 to 112 units
    // up and the price 12 to 52, so a name wrapped over two lines stays off the price.
    name->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {-16.0f, 56.0f}, {0.0f, 84.0f});
    Engine::Text* price = PriceLabel(style, "Price", root, style.SmallFontSize);
    price->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {-16.0f, 40.0f}, {0.0f, 32.0f});
    // The first tap asks "Buy?" over the tile; the second buys.
    Engine::Image* confirm = style.MakeImage("Confirm", root, &style.SlotMarker);
    confirm->rectTransform()->Stretch();
    Engine::Image* confirmBack = style.MakeImage("Back", confirm->rectTransform(), &style.Button);
    confirmBack->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {-24.0f, 52.0f}, {0.0f, 36.0f});
    Label(style, "Text", confirmBack->rectTransform(), "shop.confirm", style.SmallFontSize, TextAnchor::MiddleCenter, true)
        ->rectTransform()
        ->Stretch();
    // The question starts hidden and is made after the icon and labels, so it covers them once
    // shown. The tile component receives the object itself and can switch it on and off.
    confirm->gameObject()->SetActive(false);
    auto* tile = frame->gameObject()->AddComponent<Shop::ShopItemUI>();
    tile->_buyButton = button;
    tile->_nameLabel = name;
    tile->_icon = icon;
    tile->_quantityLabel = quantity;
    tile->_priceLabel = price;
    tile->_buyConfirmVisual = confirm->gameObject();
    return tile;
}

// One category's heading with its grid of tiles below. Both sit in a vertical layout that controls
// their height, so the section grows with the number of tile rows, downward because the pivot is
// at the top. Tiles must be added under _itemsParent, not under the root, or they would be stacked
// as part of the column.
Shop::ShopCategorySectionUI* MakeSection(const UIStyleData& style, RectTransform* parent, TileSize size) {
    RectTransform* root = Engine::CreateUIObject("ShopSection", parent);
    root->SetPivot({0.5f, 1.0f});
    auto* column = root->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->childControlHeight = true;
    column->childControlWidth = true;
    column->childForceExpandHeight = false;
    column->spacing = 8.0f;
    // Keeps sections apart from inside: the column that holds them sets no spacing of its own, so
    // these 24 units below the last row form the gap to the next heading.
    column->padding.bottom = 24.0f;
    Engine::Text* name = Label(style, "SectionName", root, "", style.BodyFontSize, TextAnchor::MiddleLeft, true);
    name->SetColor(style.AccentColor);
    name->gameObject()->AddComponent<Engine::LayoutElement>()->preferredHeight = 52.0f;
    RectTransform* items = Engine::CreateUIObject("Items", root);
    auto* grid = items->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = size.Cell;
    grid->spacing = {14.0f, 14.0f};
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = size.Columns;
    auto* section = root->gameObject()->AddComponent<Shop::ShopCategorySectionUI>();
    section->_rectTransform = root;
    section->_nameLabel = name;
    section->_itemsParent = items;
    return section;
}

Shop::ShopCategoryButtonUI* MakeCategoryButton(const UIStyleData& style, RectTransform* parent, float size) {
    Engine::Image* frame = style.MakeImage("ShopCategory", parent, &style.Slot);
    frame->SetRaycastTarget(true);
    // The category row controls its children's width, so the button states its wish through a
    // layout element and not through its rect. The row is as high as this same size, which makes
    // the buttons square; at 96 the icon gets 96 * 0.72 = 69.12 units.
    frame->gameObject()->AddComponent<Engine::LayoutElement>()->preferredWidth = size;
    auto* button = frame->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(frame);
    style.ApplySlotStates(button->colors());
    Engine::Image* icon = style.MakeImage("Icon", frame->rectTransform(), nullptr);
    icon->SetPreserveAspect(true);
    icon->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, glm::vec2(size * 0.72f), {0.0f, 0.0f});
    auto* category = frame->gameObject()->AddComponent<Shop::ShopCategoryButtonUI>();
    category->_selectButton = button;
    category->_iconImage = icon;
    return category;
}

// Hidden by an alpha of zero, not by deactivation, so the object stays active and its component
// can bring it up through the canvas group. Raycasts are off because even an invisible toast would
// otherwise swallow clicks on what lies under it. Messages may contain coin icons, hence the rich
// text and the sprite set.
Game::UI::ShopBuyResultStatusUI* MakeToast(const UIStyleData& style, RectTransform* parent, glm::vec2 size, glm::vec2 position) {
    Engine::Image* panel = style.MakeImage("ShopToast", parent, &style.Panel);
    panel->rectTransform()->SetLayout({0.5f, 0.0f}, {0.5f, 0.0f}, size, position);
    auto* group = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    Engine::Text* text = Label(style, "Text", panel->rectTransform(), "", style.BodyFontSize);
    text->rectTransform()->Stretch();
    text->SetRichText(true);
    text->SetSpriteSet(CurrencySprites());
    auto* toast = panel->gameObject()->AddComponent<Game::UI::ShopBuyResultStatusUI>();
    toast->_canvasGroup = group;
    toast->_label = text;
    return toast;
}

// Hidden and made click-through in the same way as MakeToast. The parts are laid out to meet
// without overlapping: in the 520 wide panel the icon covers 22 to 98, the name 120 to 380 and the
// quantity 380 to 500. Change one width or offset and its neighbours have to follow.
Shop::ShopBuySuccessStatusUI* MakeItemAdded(const UIStyleData& style, RectTransform* parent, glm::vec2 position) {
    Engine::Image* panel = style.MakeImage("ItemAdded", parent, &style.Panel);
    panel->rectTransform()->SetLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {520.0f, 110.0f}, position);
    auto* group = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    Engine::Image* icon = style.MakeImage("Icon", panel->rectTransform(), nullptr);
    icon->SetPreserveAspect(true);
    icon->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {76.0f, 76.0f}, {60.0f, 0.0f});
    Engine::Text* caption = Label(style, "Caption", panel->rectTransform(), "shop.added", style.SmallFontSize * 0.8f, TextAnchor::MiddleLeft);
    caption->SetColor(style.TextDimColor);
    caption->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-140.0f, 34.0f}, {50.0f, -28.0f});
    Engine::Text* name = Label(style, "Name", panel->rectTransform(), "", style.BodyFontSize, TextAnchor::MiddleLeft, true);
    name->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {-260.0f, 48.0f}, {-10.0f, 34.0f});
    Engine::Text* quantity = Label(style, "Quantity", panel->rectTransform(), "", style.BodyFontSize, TextAnchor::MiddleRight, true);
    quantity->SetColor(style.AccentColor);
    quantity->rectTransform()->SetLayout({1.0f, 0.5f}, {1.0f, 0.5f}, {120.0f, 48.0f}, {-80.0f, 0.0f});
    auto* added = panel->gameObject()->AddComponent<Shop::ShopBuySuccessStatusUI>();
    added->_itemAddedPanel = group;
    added->_itemNameLabel = name;
    added->_itemQuantityLabel = quantity;
    added->_itemIcon = icon;
    return added;
}

// The shop view: the category row at the top, the scrolling sections below, the
// highlight and the item-added panel over them.
Shop::GameShopUI* MakeShopView(const UIStyleData& style, RectTransform* parent, glm::vec2 size, TileSize tiles,
                               float categorySize, Game::UI::ShopBuyResultStatusUI* failToast) {
    RectTransform* root = Engine::CreateUIObject("ShopView", parent, false);
    root->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, size, {0.0f, 0.0f});

    RectTransform* row = Engine::CreateUIObject("Categories", root);
    row->SetPivot({0.0f, 1.0f});
    row->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, categorySize}, {0.0f, 0.0f});
    auto* rowLayout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    rowLayout->spacing = 12.0f;
    rowLayout->childControlWidth = true;
    rowLayout->childControlHeight = true;
    rowLayout->childForceExpandWidth = false;

    RectTransform* viewport = Engine::CreateUIObject("Viewport", root);
    viewport->SetPivot({0.5f, 0.0f});
    // The viewport fills the view except for a strip at the top. The negative height takes off the
    // category row and a gap of 16, and the bottom pivot makes the whole cut fall at the upper
    // end. With categories of 96 in a view 700 high, 112 units go and 588 remain for scrolling.
    viewport->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -(categorySize + 16.0f)}, {0.0f, 0.0f});
    viewport->gameObject()->AddComponent<Engine::RectMask2D>();
    Engine::Image* hit = viewport->gameObject()->AddComponent<Engine::Image>();
    // Fully transparent but still a raycast target, so dragging and scrolling also work in the
    // gaps between tiles, where there would otherwise be nothing to hit.
    hit->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    hit->SetRaycastTarget(true);
    RectTransform* content = Engine::CreateUIObject("Sections", viewport);
    content->SetPivot({0.5f, 1.0f});
    // The content begins with a height of zero, and its top pivot keeps the upper edge in place as
    // it grows. The size fitter below then sets the height from the sections; without it the
    // scroll view would have no length to scroll.
    content->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* column = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->childControlHeight = true;
    column->childControlWidth = true;
    column->childForceExpandHeight = false;
    content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 40.0f;

    // A child of the viewport and not of the content, so the column layout doesn't place it as if
    // it were a section. It comes after the content and therefore draws over the tiles, still
    // clipped by the viewport's mask. The extra 12 units let it stand out 6 on each side of a
    // tile.
    Engine::Image* glow = style.MakeImage("BuyHighlight", viewport, &style.SlotMarker);
    glow->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, tiles.Cell + glm::vec2(12.0f), {0.0f, 0.0f});
    auto* highlighter = glow->gameObject()->AddComponent<Shop::ShopBuyResultHighlighter>();
    highlighter->_visual = glow;

    auto* view = root->gameObject()->AddComponent<Shop::GameShopUI>();
    view->_categoriesParent = row;
    // The sizes are captured by value because they are parameters that end with this function,
    // while the lambdas run later. The style is captured by reference, so a caller must pass one
    // that lasts; both callers use UIStyleData::Current().
    view->_categoryTemplate = [&style, categorySize](RectTransform* p) { return MakeCategoryButton(style, p, categorySize); };
    view->_sectionsScrollRect = scroll;
    view->_sectionsParent = content;
    view->_sectionTemplate = [&style, tiles](RectTransform* p) { return MakeSection(style, p, tiles); };
    view->_itemTemplate = [&style, tiles](RectTransform* p) { return MakeTile(style, p, tiles); };
    view->_buyResultHighlighter = highlighter;
    view->_buySuccessStatus = MakeItemAdded(style, root, {0.0f, 20.0f});
    // The caller makes the failure toast and places it outside the view, so it must exist before
    // the view is built. The success panel, in contrast, belongs to the view and is hidden along
    // with it.
    view->_buyFailStatus = failToast;
    return view;
}

// View can be a type that has _valueLabel, _popupsParent and _popupTemplate; coins and keys share
// this layout that way. The position counts from the parent's upper right corner to the box's own,
// so an x of -330 puts the right edge 330 units in from the panel's edge.
template <class View>
View* MakeBalance(const UIStyleData& style, const char* name, RectTransform* parent, glm::vec2 position) {
    Engine::Image* back = style.MakeImage(name, parent, &style.BarBack);
    back->rectTransform()->SetPivot({1.0f, 1.0f});
    back->rectTransform()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {230.0f, 60.0f}, position);
    Engine::Text* value = PriceLabel(style, "Value", back->rectTransform(), style.BodyFontSize);
    value->rectTransform()->Stretch();
    // Replaces the accent colour that PriceLabel has just set, so it has to come after that call.
    value->SetColor(style.TextColor);
    RectTransform* popups = Engine::CreateUIObject("Popups", back->rectTransform());
    popups->Stretch();
    auto* view = back->gameObject()->AddComponent<View>();
    view->_valueLabel = value;
    view->_popupsParent = popups;
    // Makes one change popup per call, under the parent the view passes in. It hangs below the
    // balance box: 44 high and centred 30 under the lower edge, it covers 8 to 52 units below it.
    // It ignores raycasts, so the controls it floats over can still be clicked.
    view->_popupTemplate = [&style](RectTransform* p) {
        RectTransform* rect = Engine::CreateUIObject("ChangePopup", p);
        rect->SetLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {220.0f, 44.0f}, {0.0f, -30.0f});
        auto* group = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
        group->SetBlocksRaycasts(false);
        Engine::Text* text = Label(style, "Value", rect, "", style.BodyFontSize, TextAnchor::MiddleCenter, true);
        text->rectTransform()->Stretch();
        auto* popup = rect->gameObject()->AddComponent<Shop::ShopCoinsChangePopupUI>();
        popup->_panel = group;
        popup->_valueLabel = text;
        return popup;
    };
    return view;
}

// A dialog inside the shop screen, with an overlay of its own that keeps clicks off the shop
// behind it. The component goes on the holder, which contains both overlay and panel, so the two
// show and hide together.
Game::UI::CoinShopPopup* MakeCoinPopup(const UIStyleData& style, RectTransform* root) {
    RectTransform* holder = Engine::CreateUIObject("CoinPopup", root, false);
    holder->Stretch();
    Overlay(style, holder);
    Engine::Image* panel = style.MakeImage("CoinPopupPanel", holder, &style.Panel);
    panel->SetRaycastTarget(true);
    panel->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {760.0f, 420.0f}, {0.0f, 0.0f});
    RectTransform* p = panel->rectTransform();
    Label(style, "Title", p, "shop.coins.get", style.TitleFontSize, TextAnchor::MiddleCenter, true)
        ->rectTransform()
        ->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-120.0f, 64.0f}, {0.0f, -56.0f});
    Engine::Image* coin = style.MakeImage("Coin", p, nullptr);
    coin->SetSprite(ShopSprite("coin_large.png"));
    coin->SetPreserveAspect(true);
    coin->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {112.0f, 112.0f}, {0.0f, 40.0f});
    Engine::Text* offer = Label(style, "Offer", p, "shop.coins.offer", style.BodyFontSize * 0.9f);
    offer->SetWrapping(true);
    offer->rectTransform()->SetLayout({0.0f, 0.5f}, {1.0f, 0.5f}, {-80.0f, 70.0f}, {0.0f, -60.0f});
    Engine::Button* watch = MakeButton(style, "WatchAd", p, "shop.coins.watch", style.BodyFontSize);
    watch->GetComponent<RectTransform>()->SetLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {320.0f, 76.0f}, {0.0f, 64.0f});
    // Made with MakeButton and not MakeCloseButton, because that one closes the whole UI through
    // the router. Here the button goes to the popup component, which can close just the popup and
    // leave the shop open.
    Engine::Button* close = MakeButton(style, "CoinPopupClose", p, "X", style.BodyFontSize);
    close->GetComponent<RectTransform>()->SetPivot({1.0f, 1.0f});
    close->GetComponent<RectTransform>()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {56.0f, 56.0f}, {-14.0f, -14.0f});
    auto* popup = holder->gameObject()->AddComponent<Game::UI::CoinShopPopup>();
    popup->_closeBtn = close;
    popup->_coinRewardAdButton = watch;
    return popup;
}

}  // namespace

// Builds the complete survival shop and returns it closed: both the canvas and the shop view
// inside it are inactive. A null router is accepted; the close button then has no effect.
Shop::SurvivalShopScreen* CreateSurvivalShopScreen(Game::GameStateSystem* router) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Canvas* canvas = style.MakeCanvas("ShopScreen", ShopOrder);
    RectTransform* root = canvas->rectTransform();
    Overlay(style, root);
    Engine::Image* panel = style.MakeImage("ShopPanel", root, &style.Panel);
    panel->SetRaycastTarget(true);
    panel->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {1440.0f, 840.0f}, {0.0f, 80.0f});
    RectTransform* p = panel->rectTransform();
    Label(style, "ShopTitle", p, "shop.title", style.TitleFontSize, TextAnchor::MiddleLeft, true)
        ->rectTransform()
        ->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 56.0f}, {0.0f, -46.0f});
    MakeCloseButton(style, p, router, "ShopClose");
    // The controls in the upper right corner are placed by hand, measured inward from the panel's
    // edge: close 14 to 70, get-coins 262 to 322, coins 330 to 560, keys 580 to 810. Widening one
    // means moving those to its left.
    MakeBalance<Shop::AccountCoinViewUI>(style, "CoinBalance", p, {-330.0f, -12.0f});
    MakeBalance<Shop::AccountKeyViewUI>(style, "KeyBalance", p, {-580.0f, -12.0f});
    Engine::Button* getCoins = MakeButton(style, "GetCoins", p, "+", style.TitleFontSize);
    getCoins->GetComponent<RectTransform>()->SetPivot({1.0f, 1.0f});
    getCoins->GetComponent<RectTransform>()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {60.0f, 60.0f}, {-262.0f, -12.0f});

    // Made before the view, which needs it as its failure toast. The screen gets the same object
    // below, so purchase failures and the screen's own messages share one toast.
    Game::UI::ShopBuyResultStatusUI* toast = MakeToast(style, root, {900.0f, 76.0f}, {0.0f, 250.0f});
    const TileSize tiles{{176.0f, 220.0f}, 88.0f, 7};
    Shop::GameShopUI* view = MakeShopView(style, p, {1340.0f, 700.0f}, tiles, 96.0f, toast);
    // Replaces the centred position from MakeShopView. The panel is 840 high and the view 700, so
    // moving it down by 50 leaves 120 units for the title and balances above and 20 below.
    view->GetComponent<RectTransform>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {1340.0f, 700.0f}, {0.0f, -50.0f});
    view->gameObject()->SetActive(false);

    auto* screen = canvas->gameObject()->AddComponent<Shop::SurvivalShopScreen>();
    screen->_shopUI = view;
    screen->_openCoinPopupBtn = getCoins;
    screen->_coinShopPopup = MakeCoinPopup(style, root);
    screen->_shopResultStatusUi = toast;
    // The toast draws over the coin popup.
    toast->transform().SetSiblingIndex(root->transform().childCount() - 1);
    canvas->gameObject()->SetActive(false);
    return screen;
}

namespace {

// One row of the boost list. The list's layout controls the width, so positions are relative to
// the row's edges. In a row of 920 the icon covers 28 to 140, name and description 170 to 670 and
// the bar and button 690 to 890; the -420 and -40 of the two texts keep them between the other
// columns.
Shop::BoostItemUI* MakeBoostRow(const UIStyleData& style, RectTransform* parent) {
    Engine::Image* frame = style.MakeImage("BoostRow", parent, &style.Slot);
    frame->gameObject()->AddComponent<Engine::LayoutElement>()->preferredHeight = 170.0f;
    RectTransform* r = frame->rectTransform();
    Engine::Image* icon = style.MakeImage("Icon", r, nullptr);
    icon->SetPreserveAspect(true);
    icon->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {112.0f, 112.0f}, {84.0f, 0.0f});
    Engine::Text* name = Label(style, "Name", r, "", style.BodyFontSize, TextAnchor::MiddleLeft, true);
    name->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-420.0f, 48.0f}, {-40.0f, -38.0f});
    Engine::Text* description = Label(style, "Description", r, "", style.SmallFontSize * 0.9f, TextAnchor::UpperLeft);
    description->SetWrapping(true);
    description->SetColor(style.TextDimColor);
    description->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-420.0f, -84.0f}, {-40.0f, -20.0f});
    Engine::Text* duration = Label(style, "Duration", r, "", style.SmallFontSize);
    duration->rectTransform()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {140.0f, 40.0f}, {-110.0f, -30.0f});
    Engine::Image* barBack = style.MakeImage("Bar", r, &style.BarBack);
    barBack->rectTransform()->SetLayout({1.0f, 0.5f}, {1.0f, 0.5f}, {200.0f, 26.0f}, {-130.0f, 10.0f});
    Engine::Image* fill = style.MakeImage("Fill", barBack->rectTransform(), &style.BarFill, {0.45f, 0.82f, 0.4f, 1.0f});
    // Stretched over the bar's background and 8 units smaller in both directions, which leaves a
    // rim of 4 all round. The filled type lets the row show progress through the fill amount
    // without resizing the image.
    fill->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-8.0f, -8.0f}, {0.0f, 0.0f});
    fill->SetType(Engine::ImageType::Filled);
    fill->SetFillMethod(Engine::FillMethod::Horizontal);
    Engine::Image* status = style.MakeImage("Status", r, nullptr, {0.45f, 0.82f, 0.4f, 1.0f});
    status->rectTransform()->SetLayout({1.0f, 0.5f}, {1.0f, 0.5f}, {64.0f, 32.0f}, {-130.0f, 50.0f});
    status->SetPreserveAspect(true);
    Engine::Button* use = MakeButton(style, "Use", r, "boost.active", style.SmallFontSize * 0.85f);
    use->GetComponent<RectTransform>()->SetLayout({1.0f, 0.5f}, {1.0f, 0.5f}, {200.0f, 52.0f}, {-130.0f, -40.0f});
    auto* row = frame->gameObject()->AddComponent<Shop::BoostItemUI>();
    row->_icon = icon;
    row->_nameLabel = name;
    row->_descriptionLabel = description;
    row->_durationLabel = duration;
    row->_progressBar = fill;
    row->_statusImage = status;
    row->_useButton = use;
    row->_infinityIcon = ShopSprite("infinity.png");
    return row;
}

// A ring that empties or fills around its centre. The component sits on the image's own object and
// gets its rect as well, so no position is set here. It starts inactive, and toast may be null, as
// it is for both indicators built below.
Shop::BoostIndicatorUI* MakeIndicator(const UIStyleData& style, RectTransform* parent, const char* name,
                                      Game::UI::ShopBuyResultStatusUI* toast) {
    Engine::Image* ring = style.MakeImage(name, parent, &style.SlotMarker, {0.55f, 0.9f, 0.5f, 0.8f});
    ring->SetType(Engine::ImageType::Filled);
    ring->SetFillMethod(Engine::FillMethod::Radial360);
    auto* indicator = ring->gameObject()->AddComponent<Shop::BoostIndicatorUI>();
    indicator->_rectTransform = ring->rectTransform();
    indicator->_fillImage = ring;
    indicator->_resultStatus = toast;
    ring->gameObject()->SetActive(false);
    return indicator;
}

}  // namespace

// Builds the three creative parts, which open independently of each other. The router serves only
// the boost screen's close button; hudRoot decides whether there are indicators at all.
CreativeShopScreens CreateCreativeShopScreens(Game::GameStateSystem* router, Engine::RectTransform* hudRoot) {
    const UIStyleData& style = UIStyleData::Current();
    CreativeShopScreens out;

    // The item shop, to the left of the inventory panel.
    Engine::Canvas* itemCanvas = style.MakeCanvas("ItemShopScreen", ItemShopOrder);
    Engine::Image* panel = style.MakeImage("ItemShopPanel", itemCanvas->rectTransform(), &style.Panel);
    panel->SetRaycastTarget(true);
    // Covers -930 to -370 from the screen's centre. There is no overlay here, since one at this
    // canvas order would lie over the inventory panel and take its clicks.
    panel->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {560.0f, 820.0f}, {-650.0f, 60.0f});
    Label(style, "ItemShopTitle", panel->rectTransform(), "shop.itemshop.title", style.TitleFontSize, TextAnchor::MiddleLeft, true)
        ->rectTransform()
        ->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-48.0f, 56.0f}, {0.0f, -44.0f});
    // The negative y puts the toast under the panel: 70 high with its centre 50 below the lower
    // edge, it covers 15 to 85 units beneath it.
    Game::UI::ShopBuyResultStatusUI* toast = MakeToast(style, panel->rectTransform(), {520.0f, 70.0f}, {0.0f, -50.0f});
    const TileSize tiles{{150.0f, 200.0f}, 76.0f, 3};
    Shop::GameShopUI* view = MakeShopView(style, panel->rectTransform(), {500.0f, 710.0f}, tiles, 76.0f, toast);
    view->GetComponent<RectTransform>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {500.0f, 710.0f}, {0.0f, -38.0f});
    auto* items = itemCanvas->gameObject()->AddComponent<Shop::CreativeItemsShopScreen>();
    items->_shopUI = view;
    view->gameObject()->SetActive(false);
    itemCanvas->gameObject()->SetActive(false);
    out.ItemsShop = items;

    // The boost screen (the shop key).
    Engine::Canvas* boostCanvas = style.MakeCanvas("BoostScreen", ShopOrder);
    // Unlike the shops, the boost canvas stays active and the holder is what gets shown and
    // hidden. The screen component sits on the canvas, so it remains active while its panel is
    // closed.
    RectTransform* holder = Engine::CreateUIObject("BoostShopPanel", boostCanvas->rectTransform(), false);
    holder->Stretch();
    Overlay(style, holder);
    Engine::Image* boostPanel = style.MakeImage("BoostPanel", holder, &style.Panel);
    boostPanel->SetRaycastTarget(true);
    boostPanel->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {980.0f, 560.0f}, {0.0f, 40.0f});
    RectTransform* b = boostPanel->rectTransform();
    Label(style, "BoostTitle", b, "boost.title", style.TitleFontSize, TextAnchor::MiddleLeft, true)
        ->rectTransform()
        ->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 56.0f}, {0.0f, -46.0f});
    MakeCloseButton(style, b, router, "BoostClose");
    RectTransform* list = Engine::CreateUIObject("BoostList", b);
    list->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-60.0f, -130.0f}, {0.0f, -36.0f});
    auto* listLayout = list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    listLayout->spacing = 16.0f;
    listLayout->childControlHeight = true;
    listLayout->childControlWidth = true;
    listLayout->childForceExpandHeight = false;
    auto* listGroup = list->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* listUi = list->gameObject()->AddComponent<Shop::BoostListUI>();
    listUi->_canvasGroup = listGroup;
    listUi->_listParent = list;
    listUi->_itemUiTemplate = [&style](RectTransform* parent) { return MakeBoostRow(style, parent); };
    auto* boosts = boostCanvas->gameObject()->AddComponent<Shop::CreativeBoostScreen>();
    boosts->_boostShopPanel = holder->gameObject();
    boosts->_boostListUi = listUi;
    out.Boosts = boosts;

    // The indicators over the touch controls.
    if (hudRoot) {
        Engine::GameObject* indicators = Engine::GameObject::Create("BoostIndicators", &hudRoot->transform(), false);
        auto* screen = indicators->AddComponent<Shop::BoostIndicationScreen>();
        // Looked up once, at build time, so the input screen has to exist before this function
        // runs.
        screen->_inputScreen = Engine::FindObjectOfType<Game::GameInputScreen>(true);
        RectTransform* rect = Engine::CreateUIObject("Rings", hudRoot);
        rect->Stretch();
        screen->_flyBoostIndicator = MakeIndicator(style, rect, "FlyBoostIndicator", nullptr);
        screen->_digBoostIndicator = MakeIndicator(style, rect, "DigBoostIndicator", nullptr);
        // Activated only after the input screen and both indicators are set, so the component
        // doesn't begin its work with empty fields.
        indicators->SetActive(true);
        out.Indicators = screen;
    }
    return out;
}

namespace {

// Combines the shop system's own report with what the view shows. Either may be missing: without a
// shop the report starts as an empty object, without a view the categories are an empty array and
// the message an empty string. A category without data keeps its entry under an empty name, so a
// result can look like {"categories": [{"name": "", "items": ["Stone"]}], "message": ""}.
nlohmann::json ShopReport(Game::Modes::IGameController& host, const Shop::GameShopUI* view) {
    Shop::ShopSystem* shop = host.ShopSystem();
    nlohmann::json report = shop ? shop->Report() : nlohmann::json::object();
    nlohmann::json categories = nlohmann::json::array();
    if (view)
        for (const Shop::ShopCategoryModel& c : view->Categories()) {
            nlohmann::json items = nlohmann::json::array();
            for (const auto* item : c.Items()) items.push_back(item->Name);
            categories.push_back({{"name", c.CategoryData() ? c.CategoryData()->Name() : std::string()}, {"items", items}});
        }
    // Written last, so these two keys win over entries of the same name in the shop's report.
    report["categories"] = categories;
    report["message"] = view ? view->LastMessage() : std::string();
    return report;
}

}  // namespace

void AddShopScreens(Game::UI::GameUIController& controller, Game::Modes::IGameController& host, Game::UI::UIStateReport& report) {
    Shop::SurvivalShopScreen* screen = CreateSurvivalShopScreen(host.State());
    controller._shopScreen = screen;
    // The section runs whenever a report is made, long after this function has returned. It holds
    // the host by reference and the screen by pointer, so both must outlive the report. Asking the
    // host for its shop on each run also means that a shop created later is picked up.
    report.Sections.push_back([&host, screen](nlohmann::json& ui) {
        // Added only while the screen is shown. If no earlier section has created the list,
        // push_back turns the null JSON value into an array.
        if (screen->IsShown()) ui["open"].push_back("SurvivalShopScreen");
        nlohmann::json shop = ShopReport(host, screen->_shopUI);
        shop["toast"] = screen->_shopResultStatusUi ? screen->_shopResultStatusUi->ShownMessage() : std::string();
        shop["coinPopup"] = screen->_coinShopPopup && screen->_coinShopPopup->IsShown();
        ui["shop"] = shop;
    });
}

void AddShopScreens(Game::UI::CreativeUIController& controller, Game::Modes::IGameController& host, Engine::RectTransform* hudRoot,
                    Game::UI::UIStateReport& report) {
    CreativeShopScreens screens = CreateCreativeShopScreens(host.State(), hudRoot);
    controller._shopScreen = screens.ItemsShop;
    controller._creativeBoostScreen = screens.Boosts;
    controller._boostIndicationScreen = screens.Indicators;
    Game::UI::CreativeUIController* c = &controller;
    // The struct of screen pointers is copied because the local one ends with this function. The
    // controller is kept as a pointer and its boost system read on each run, so it may be assigned
    // after this call; until then the boosts start as an empty object.
    report.Sections.push_back([&host, screens, c](nlohmann::json& ui) {
        const bool itemsOpen = screens.ItemsShop->_shopUI && screens.ItemsShop->_shopUI->IsShown();
        if (itemsOpen) ui["open"].push_back("GameShopUI");
        if (screens.Boosts->IsOpen()) ui["open"].push_back("CreativeBoostScreen");
        ui["shop"] = ShopReport(host, screens.ItemsShop->_shopUI);
        nlohmann::json boosts = c->_boostSystem ? c->_boostSystem->Report() : nlohmann::json::object();
        // The number of rows the list holds now, or 0 without a list. It is added on top of the
        // boost system's report, so it is there even when that system is missing.
        boosts["rows"] = screens.Boosts->_boostListUi ? static_cast<int>(screens.Boosts->_boostListUi->Rows().size()) : 0;
        ui["boosts"] = boosts;
    });
}

}  // namespace Tolvarin::App
