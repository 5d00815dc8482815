/*
 * Builds two canvases in code, one for the chest panel and a higher one for the popups, and wires
 * the finished widgets into the fields of the game's UI components. The fixed parts are made at
 * once; slots, icons, pack cards and item rows are handed over as template functions that take the
 * parent to build under. Those functions refer to the UIStyleData object, and the pack card ones
 * also keep the currency sprite pointer, so both objects must outlive the screens. CreatePackList
 * reuses the same card builder for the shop. Parents are made before their children, because a
 * child is created under its parent's RectTransform.
 */
#include "App/ChestScreens.h"

#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SpriteSet.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Common/DragItem.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/UI/Chests/ChestDragItemUI.h"
#include "Scripts/Game/UI/Chests/ChestDropSlotUI.h"
#include "Scripts/Game/UI/Chests/ChestOpenEffectUI.h"
#include "Scripts/Game/UI/Chests/ChestScreen.h"
#include "Scripts/Game/UI/Chests/ItemAmountUI.h"
#include "Scripts/Game/UI/Chests/KeyShopPopup.h"
#include "Scripts/Game/UI/Chests/SpecialChestOpenPopup.h"
#include "Scripts/Game/UI/Chests/ShopSpecialPackUI.h"
#include "Scripts/Game/UI/Chests/SpecialPackViewUI.h"
#include "Scripts/Game/UI/Chests/UniquePackListUI.h"
#include "Scripts/Game/UI/Effects/FlyEffectUI.h"
#include "Scripts/Game/UI/Effects/ShakeBuzzEffectUI.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::App {

namespace {

using Engine::RectTransform;
using Game::UI::UIStyleData;

// Above the inventory (20), below the quick bar (30); the popups above everything.
constexpr int ChestOrder = 21, PopupOrder = 40;
// Both numbers feed the panel's size in CreateChestScreens, and ChestColumns is also the grid
// layout's column limit. The panel has room for 5 x 4 = 20 slots; a 21st would start a fifth row
// outside the measured area.
constexpr int ChestColumns = 5, ChestRows = 4;
// Padding is the margin around the slot grid, TitleHeight the extra strip between the grid and the
// panel's top edge that holds the title and the close button.
constexpr float Padding = 24.0f, TitleHeight = 84.0f;

// A label; "Account/..." and "Screens/..." keys stay in the selected language.
Engine::Text* Label(const UIStyleData& style, const char* name, RectTransform* parent, const std::string& text, float size,
                    Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter, bool bold = false) {
    // The name is the object's name, the text what it shows. An empty text is fine: several
    // builders below pass "" and leave the content to the component that gets the label.
    Engine::Text* label = style.MakeLabel(name, parent, size, bold);
    label->SetAlignment(align);
    // Only the first slash splits the text: "Account/keys.title" becomes table "Account" and key
    // "keys.title". The rfind calls with position 0 are prefix tests, so a text with a slash but
    // another prefix is shown as it stands. A new table has to be added to this condition before
    // its keys are translated.
    const auto slash = text.find('/');
    if (slash != std::string::npos && (text.rfind("Account/", 0) == 0 || text.rfind("Screens/", 0) == 0)) {
        auto* localized = label->gameObject()->AddComponent<Engine::LocalizedText>();
        // The target label is set before the string, so the component already knows where to write
        // when SetString is called.
        localized->_label = label;
        localized->SetString(Engine::LocalizedString(text.substr(0, slash), text.substr(slash + 1)));
    } else {
        label->SetText(text);
    }
    return label;
}

// The key (0) and coin (1) pictures of "<sprite=N>" in labels.
const Engine::SpriteSet* CurrencySprites() {
    // Returns null both without an asset database and on a failed load, but only the failed load
    // is logged. The null is passed on to SetSpriteSet as it is, and the screens are built all the
    // same.
    auto* assets = Engine::AssetDatabase::Current();
    if (!assets) return nullptr;
    std::string error;
    auto* set = assets->TryLoad<Engine::SpriteSet>("UI/CurrencySprites.json", error);
    if (!set) Engine::Log::Error("Chest screens: " + error);
    return set;
}

// The same anchor serves as minimum and maximum, so the button keeps its size however large the
// parent is, and position counts from that anchor point. The caption goes through Label and may
// therefore be a localization key or plain text such as "X".
Engine::Button* MakeButton(const UIStyleData& style, const char* name, RectTransform* parent, const std::string& caption,
                           glm::vec2 size, glm::vec2 anchor, glm::vec2 position) {
    Engine::Image* frame = style.MakeImage(name, parent, &style.Button);
    // The frame is what the pointer hits and also the button's target graphic; the caption is
    // stretched over it as a child and follows its size.
    frame->SetRaycastTarget(true);
    frame->rectTransform()->SetLayout(anchor, anchor, size, position);
    Label(style, "Text", frame->rectTransform(), caption, style.BodyFontSize, Engine::TextAnchor::MiddleCenter, true)
        ->rectTransform()->Stretch();
    auto* button = frame->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(frame);
    return button;
}

// Builds the draggable picture inside a slot. One Image serves as both the dragged image and the
// item icon, so a change to its sprite or colour shows in both roles. The count label and the move
// marker are its children and travel with it when it is dragged.
Game::UI::ChestDragItemUI* MakeChestIcon(const UIStyleData& style, RectTransform* slot) {
    Engine::Image* picture = style.MakeImage("Icon", slot, nullptr);
    picture->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, glm::vec2(style.IconSize), {0.0f, 0.0f});
    picture->SetRaycastTarget(true);
    picture->SetPreserveAspect(true);
    Engine::Text* count = Label(style, "Count", picture->rectTransform(), "", style.CountFontSize, Engine::TextAnchor::LowerRight, true);
    // Stretched anchors make the size an addition to the parent's: 8 wider and 4 higher, then
    // shifted by (6, -8). The lower right corner, where the number is aligned, thus ends 4 + 6 =
    // 10 units right of the icon and 2 + 8 = 10 below it.
    count->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {8.0f, 4.0f}, {6.0f, -8.0f});
    Engine::Image* move = style.MakeImage("Move", picture->rectTransform(), nullptr);
    move->rectTransform()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, 40.0f}, {6.0f, 6.0f});
    if (auto* assets = Engine::AssetDatabase::Current()) {
        // The marker's picture is optional: if the status asset cannot be loaded, the marker keeps
        // no sprite and the icon is still complete, so the error text is not used.
        std::string error;
        if (auto* status = assets->TryLoad<Core::Common::DragItemStatusData>("UI/DragStatus/Move.json", error))
            move->SetSprite(status->IconSprite());
    }
    auto* icon = picture->gameObject()->AddComponent<Game::UI::ChestDragItemUI>();
    icon->_dragImage = picture;
    icon->_iconImage = picture;
    icon->_quantityLabel = count;
    icon->_moveIconImage = move;
    // The marker starts hidden; ChestDragItemUI holds it through _moveIconImage.
    move->gameObject()->SetActive(false);
    return icon;
}

// A slot has a picture of its own besides the item's: SlotIcon belongs to the frame, while the
// draggable icon is made only when _dragItemTemplate is called. The lambda refers to the style
// object that was passed in, not to this function's parameter, so it stays valid after the return.
Game::UI::ChestDropSlotUI* MakeChestSlot(const UIStyleData& style, RectTransform* grid) {
    Engine::Image* frame = style.MakeImage("ChestSlot", grid, &style.Slot);
    frame->SetRaycastTarget(true);
    Engine::Image* ownIcon = style.MakeImage("SlotIcon", frame->rectTransform(), nullptr);
    auto* slot = frame->gameObject()->AddComponent<Game::UI::ChestDropSlotUI>();
    slot->_iconImage = ownIcon;
    slot->_dragItemTemplate = [&style](RectTransform* parent) { return MakeChestIcon(style, parent); };
    return slot;
}

// A row of a pack card: icon, name, "x{n}".
Game::UI::ItemAmountUI* MakeItemRow(const UIStyleData& style, RectTransform* parent) {
    // With the row 380 wide, the icon covers 4 to 44, the name 60 to 310 and the quantity 305 to
    // 375. The quantity is aligned right, so short numbers stay clear of the name; widening one
    // column means moving its neighbours.
    RectTransform* row = Engine::CreateUIObject("ItemRow", parent);
    row->SetSizeDelta({380.0f, 42.0f});
    Engine::Image* icon = style.MakeImage("Icon", row, nullptr);
    icon->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 40.0f}, {24.0f, 0.0f});
    icon->SetPreserveAspect(true);
    Engine::Text* name = Label(style, "Name", row, "", style.SmallFontSize * 0.85f, Engine::TextAnchor::MiddleLeft);
    name->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-130.0f, 0.0f}, {-5.0f, 0.0f});
    Engine::Text* quantity = Label(style, "Quantity", row, "", style.SmallFontSize * 0.85f, Engine::TextAnchor::MiddleRight);
    quantity->rectTransform()->SetLayout({1.0f, 0.0f}, {1.0f, 1.0f}, {70.0f, 0.0f}, {-40.0f, 0.0f});
    quantity->SetColor(style.AccentColor);
    auto* view = row->gameObject()->AddComponent<Game::UI::ItemAmountUI>();
    view->_icon = icon;
    view->_nameLabel = name;
    view->_quantityLabel = quantity;
    return view;
}

// Lays out one pack card, used by both the key popup and the shop's pack list. Measured down from
// the top of the 760 high card, the name covers 15 to 65, the chest 75 to 225, the key count 228
// to 272 and the items 280 to 680. The 80 units left at the bottom are where CreatePackList puts
// its claim button.
Game::UI::SpecialPackViewUI* MakePackCard(const UIStyleData& style, RectTransform* parent, const Engine::SpriteSet* currency) {
    Engine::Image* card = style.MakeImage("PackCard", parent, &style.Panel);
    card->rectTransform()->SetSizeDelta({420.0f, 760.0f});
    Engine::Image* frame = style.MakeImage("Frame", card->rectTransform(), &style.SlotMarker, style.AccentColor);
    // A stretched size of 12 makes the marker reach 6 units past the card on each side. It is
    // handed over as a whole object in _frame, the part that CreatePackList turns off through
    // ShowFrame(false).
    frame->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {12.0f, 12.0f}, {0.0f, 0.0f});
    Engine::Text* name = Label(style, "Name", card->rectTransform(), "", style.BodyFontSize, Engine::TextAnchor::MiddleCenter, true);
    name->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, 50.0f}, {0.0f, -40.0f});
    Engine::Image* icon = style.MakeImage("ChestIcon", card->rectTransform(), nullptr);
    icon->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -150.0f});
    icon->SetPreserveAspect(true);
    Engine::Text* keys = Label(style, "Keys", card->rectTransform(), "", style.BodyFontSize, Engine::TextAnchor::MiddleCenter, true);
    keys->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, 44.0f}, {0.0f, -250.0f});
    keys->SetColor(style.AccentColor);
    // The label needs the sprite set to draw "<sprite=N>" pictures inside its text.
    keys->SetSpriteSet(currency);
    RectTransform* items = Engine::CreateUIObject("Items", card->rectTransform());
    // The pivot at the top edge lets the column hang down from 280 below the card's top, so the
    // rows start there whatever the height.
    items->SetPivot({0.5f, 1.0f});
    items->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, 400.0f}, {0.0f, -280.0f});
    auto* column = items->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->spacing = 2.0f;
    // Rows keep their own height of 42 instead of spreading over the column. With the spacing of
    // 2, nine rows take 9 x 42 + 8 x 2 = 394 of the 400 units; a tenth would run over.
    column->childForceExpandHeight = false;
    column->childAlignment = Engine::TextAnchor::UpperCenter;
    auto* view = card->gameObject()->AddComponent<Game::UI::SpecialPackViewUI>();
    view->_nameLabel = name;
    view->_icon = icon;
    view->_itemsParent = items;
    view->_itemUiTemplate = [&style](RectTransform* p) { return MakeItemRow(style, p); };
    view->_keyCountLabel = keys;
    view->_frame = frame->gameObject();
    return view;
}

// The popup is a stretched box with a dimmer and a centred panel. The component is added to the
// box, so it governs the dimmer as well as the panel. The cards are not made here: the popup gets
// their parent and a template.
Game::UI::KeyShopPopup* MakeKeyPopup(const UIStyleData& style, RectTransform* root, const Engine::SpriteSet* currency) {
    RectTransform* box = Engine::CreateUIObject("KeyShopPopup", root, false);
    box->Stretch();
    // Takes only the colour of OverlayColor and sets its own opacity of 0.8. As a raycast target
    // over the whole box, the dimmer catches clicks beside the panel before they reach the screens
    // below.
    Engine::Image* dim = style.MakeImage("Dim", box, nullptr, glm::vec4(glm::vec3(style.OverlayColor), 0.8f));
    dim->rectTransform()->Stretch();
    dim->SetRaycastTarget(true);
    Engine::Image* panel = style.MakeImage("Panel", box, &style.Panel);
    panel->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {1420.0f, 1000.0f}, {0.0f, 0.0f});
    panel->SetRaycastTarget(true);
    RectTransform* p = panel->rectTransform();
    Label(style, "Title", p, "Account/keys.title", style.TitleFontSize, Engine::TextAnchor::MiddleLeft, true)
        ->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 56.0f}, {0.0f, -46.0f});
    Engine::Text* hint = Label(style, "Hint", p, "Account/keys.hint", style.SmallFontSize, Engine::TextAnchor::MiddleLeft);
    hint->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 40.0f}, {0.0f, -96.0f});
    hint->SetColor(style.TextDimColor);
    RectTransform* packs = Engine::CreateUIObject("Packs", p);
    // The width fits exactly three cards: 3 x 420 + 2 x 30 = 1320, and the height is that of one
    // card. From the panel's bottom edge the cards cover 80 to 840, just above the ad button,
    // which covers 10 to 80.
    packs->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {1320.0f, 760.0f}, {0.0f, -40.0f});
    auto* row = packs->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    row->spacing = 30.0f;
    // Cards keep their 420 width and gather in the middle when there are fewer than three.
    row->childForceExpandWidth = false;
    row->childAlignment = Engine::TextAnchor::MiddleCenter;
    auto* popup = box->gameObject()->AddComponent<Game::UI::KeyShopPopup>();
    popup->_packsParent = packs;
    popup->_packViewUiTemplate = [&style, currency](RectTransform* parent) { return MakePackCard(style, parent, currency); };
    popup->_closeBtn = MakeButton(style, "Close", p, "X", {56.0f, 56.0f}, {1.0f, 1.0f}, {-42.0f, -42.0f});
    popup->_rewardAdButton = MakeButton(style, "WatchAd", p, "Account/keys.watch_ad", {520.0f, 70.0f}, {0.5f, 0.0f}, {0.0f, 45.0f});
    return popup;
}

// Builds the chest-opening popup: a dimmer with its own CanvasGroup, the chest in its two states,
// the row for the opened items and the open button. The popup component gets references to these
// parts and a template that makes one cell per call.
Game::UI::SpecialChestOpenPopup* MakeOpenPopup(const UIStyleData& style, RectTransform* root) {
    RectTransform* box = Engine::CreateUIObject("ChestOpenPopup", root, false);
    box->Stretch();
    Engine::Image* dim = style.MakeImage("Mask", box, nullptr, glm::vec4(glm::vec3(style.OverlayColor), 0.85f));
    dim->rectTransform()->Stretch();
    dim->SetRaycastTarget(true);
    auto* mask = dim->gameObject()->AddComponent<Engine::CanvasGroup>();

    RectTransform* chest = Engine::CreateUIObject("Chest", box);
    chest->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {340.0f, 340.0f}, {0.0f, 150.0f});
    // The closed and the open picture fill the same rectangle, so swapping them does not move the
    // chest. The shake effect is on the closed one only; the open picture stays still.
    Engine::Image* closed = style.MakeImage("Closed", chest, nullptr);
    closed->rectTransform()->Stretch();
    closed->SetPreserveAspect(true);
    Engine::Image* open = style.MakeImage("Open", chest, nullptr);
    open->rectTransform()->Stretch();
    open->SetPreserveAspect(true);
    auto* buzz = closed->gameObject()->AddComponent<Game::UI::Effects::ShakeBuzzEffectUI>();
    buzz->_positionShakeSettings.cycles = -1;
    buzz->_rotationShakeSettings.cycles = -1;
    auto* effect = chest->gameObject()->AddComponent<Game::UI::ChestOpenEffectUI>();
    effect->_buzzEffect = buzz;
    effect->_chestIcon = closed;
    effect->_openChestIcon = open;

    RectTransform* items = Engine::CreateUIObject("Items", box);
    // The items' point lies 120 below the centre. The fly target set at the end of this function
    // counts from here, so its -400 means 520 below the centre; moving this row moves the target
    // with it.
    items->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 10.0f}, {0.0f, -120.0f});
    auto* itemsGroup = items->gameObject()->AddComponent<Engine::CanvasGroup>();
    // The opened items are for show only: without this, cells lying over other controls could take
    // their clicks.
    itemsGroup->SetBlocksRaycasts(false);

    auto* popup = box->gameObject()->AddComponent<Game::UI::SpecialChestOpenPopup>();
    popup->_mask = mask;
    popup->_chestEffect = effect;
    popup->_itemsParent = itemsGroup;
    popup->_itemUiTemplate = [&style](RectTransform* parent) {
        // A cell has a picture and a quantity but no name, so _nameLabel stays unset, unlike in
        // MakeItemRow. The FlyEffectUI is added to the cell itself, so slot, icon and number move
        // as one.
        RectTransform* cell = Engine::CreateUIObject("OpenedItem", parent);
        cell->SetSizeDelta({150.0f, 170.0f});
        Engine::Image* back = style.MakeImage("Slot", cell, &style.Slot);
        back->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -60.0f});
        Engine::Image* icon = style.MakeImage("Icon", back->rectTransform(), nullptr);
        icon->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, glm::vec2(style.IconSize), {0.0f, 0.0f});
        icon->SetPreserveAspect(true);
        Engine::Text* quantity = Label(style, "Quantity", cell, "", style.BodyFontSize, Engine::TextAnchor::MiddleCenter, true);
        quantity->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 44.0f}, {0.0f, 22.0f});
        quantity->SetColor(style.AccentColor);
        auto* view = cell->gameObject()->AddComponent<Game::UI::ItemAmountUI>();
        view->_icon = icon;
        view->_quantityLabel = quantity;
        cell->gameObject()->AddComponent<Game::UI::Effects::FlyEffectUI>();
        return view;
    };
    popup->_openBtn = MakeButton(style, "OpenButton", box, "Account/chest.open", {360.0f, 84.0f}, {0.5f, 0.5f}, {0.0f, -330.0f});
    // The quick bar at the bottom of the screen, seen from the items' row.
    popup->_inventoryIconPosition = {0.0f, -400.0f, 0.0f};
    return popup;
}

}  // namespace

// Makes the panel first, then the popups, and last the ChestScreen that joins them. The popups
// have a canvas of their own because their order must be above the quick bar, while the panel's
// must stay below it.
ChestScreens CreateChestScreens(Game::GameStateSystem* router) {
    const UIStyleData& style = UIStyleData::Current();
    const Engine::SpriteSet* currency = CurrencySprites();
    ChestScreens out;

    // --- The chest panel, left of the inventory panel.
    Engine::Canvas* canvas = style.MakeCanvas("ChestScreen", ChestOrder);
    RectTransform* root = canvas->rectTransform();
    RectTransform* content = Engine::CreateUIObject("ChestContent", root);
    content->Stretch();
    // There is one gap fewer than there are cells in each direction. With slots of 100 and a
    // spacing of 10, the grid is 5 x 100 + 4 x 10 = 540 wide and 4 x 100 + 3 x 10 = 430 high.
    const glm::vec2 grid(ChestColumns * style.SlotSize + (ChestColumns - 1) * style.SlotSpacing,
                         ChestRows * style.SlotSize + (ChestRows - 1) * style.SlotSpacing);
    Engine::Image* panel = style.MakeImage("ChestPanel", content, &style.Panel);
    // The style may place the panel itself. Otherwise its right edge is put 372 left of the
    // screen's centre, so that it grows to the left, away from the inventory.
    if (!style.Place(panel->rectTransform(), "ChestPanel")) {
        panel->rectTransform()->SetPivot({1.0f, 0.5f});
        panel->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-372.0f, 90.0f});
    }
    // Set after the placement, so the size follows from the grid in both cases. The 540 x 430
    // example gives a panel of 588 x 562.
    panel->rectTransform()->SetSizeDelta(grid + glm::vec2(2.0f * Padding, 2.0f * Padding + TitleHeight));
    panel->SetRaycastTarget(true);
    Engine::Text* title = Label(style, "ChestTitle", panel->rectTransform(), "", style.TitleFontSize, Engine::TextAnchor::MiddleLeft, true);
    title->rectTransform()->SetPivot({0.5f, 1.0f});
    title->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 56.0f}, {0.0f, -18.0f});
    RectTransform* slots = Engine::CreateUIObject("ChestSlots", panel->rectTransform());
    // The grid stands on the bottom padding, which leaves 24 + 84 = 108 units above it. The title
    // covers 18 to 74 of them.
    slots->SetPivot({0.5f, 0.0f});
    slots->SetLayout({0.5f, 0.0f}, {0.5f, 0.0f}, grid, {0.0f, Padding});
    auto* layout = slots->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    layout->cellSize = glm::vec2(style.SlotSize);
    layout->spacing = glm::vec2(style.SlotSpacing);
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = ChestColumns;
    Engine::Button* close = MakeButton(style, "ChestClose", panel->rectTransform(), "X", {56.0f, 56.0f}, {1.0f, 1.0f}, {-42.0f, -42.0f});
    // The lambda keeps the plain pointer, so the router must live as long as the button. With a
    // null router the click does nothing.
    close->onClick.AddListener([router] {
        if (router) router->CloseUI();
    });

    // --- The popups, above every other screen.
    Engine::Canvas* popups = style.MakeCanvas("ChestPopups", PopupOrder);
    Game::UI::KeyShopPopup* keys = MakeKeyPopup(style, popups->rectTransform(), currency);
    out.OpenPopup = MakeOpenPopup(style, popups->rectTransform());

    // The component sits on the canvas object and not on the content, so switching the content off
    // hides the panel without switching off the ChestScreen itself.
    auto* screen = canvas->gameObject()->AddComponent<Game::UI::ChestScreen>();
    screen->_content = content->gameObject();
    screen->_nameLabel = title;
    screen->_slotsParent = slots;
    screen->_slotUiTemplate = [&style](RectTransform* parent) { return MakeChestSlot(style, parent); };
    screen->_keyShopPopup = keys;
    screen->_openPopup = out.OpenPopup;
    // The chest starts closed. This comes last, after the references into the content are in
    // place.
    content->gameObject()->SetActive(false);
    out.Chest = screen;
    return out;
}

// Each card is an ordinary pack card with a ShopSpecialPackUI and a claim button added to the same
// object. The caller still has to call Init on the returned list.
Game::UI::UniquePackListUI* CreatePackList(RectTransform* parent) {
    const UIStyleData& style = UIStyleData::Current();
    const Engine::SpriteSet* currency = CurrencySprites();
    RectTransform* row = Engine::CreateUIObject("PackList", parent);
    row->Stretch();
    auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->spacing = 30.0f;
    layout->childForceExpandWidth = false;
    layout->childAlignment = Engine::TextAnchor::MiddleCenter;
    auto* list = row->gameObject()->AddComponent<Game::UI::UniquePackListUI>();
    list->_packUiTemplate = [&style, currency](RectTransform* p) {
        Game::UI::SpecialPackViewUI* card = MakePackCard(style, p, currency);
        card->ShowFrame(false);
        auto* pack = card->gameObject()->AddComponent<Game::UI::ShopSpecialPackUI>();
        pack->_view = card;
        // Both components share one key label: the shop part writes to the label that the card
        // already laid out, so no second one is needed.
        pack->_keyCountLabel = card->_keyCountLabel;
        // On the 760 high card the button covers 692 to 748 from the top, just below the item
        // column, which ends at 680.
        pack->_claimBtn = MakeButton(style, "Claim", Engine::RectTransform::Of(card->gameObject()), "Account/pack.claim",
                                     {300.0f, 56.0f}, {0.5f, 0.0f}, {0.0f, 40.0f});
        return pack;
    };
    return list;
}

}  // namespace Tolvarin::App
