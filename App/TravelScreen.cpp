/*
 * Builds the full-screen travel UI in code on one canvas: an island map and, over it, a boat
 * upgrade panel, both hidden at the end of construction. The builders fill the widget pointers of
 * the map and upgrade components, and one travel component is given both. Island icons and cost
 * rows are not built here; the components receive templates that make them on demand and read the
 * shared style by reference. The travel object stays inactive until both parts are assigned.
 */
#include "App/TravelScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/UI/Travel/BoatUpgradeUI.h"
#include "Scripts/Game/UI/Travel/TravelMapIconUI.h"
#include "Scripts/Game/UI/Travel/TravelMapUI.h"
#include "Scripts/Game/UI/Travel/TravelUI.h"
#include "Scripts/Game/UI/Travel/WarpTextExample.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::App {

namespace {

using Engine::RectTransform;
using Game::UI::UIStyleData;

// Above the HUD, the inventory and the quick bar: the map takes the whole screen.
constexpr int TravelOrder = 40;
// Shared by the cost rows and their holder, which is three rows tall, so changing it moves both
// together.
constexpr float RowHeight = 64.0f;
// The chart's size; the panel around it is derived from this, so the margins for the title and the
// buttons keep their size when it changes.
const glm::vec2 MapSize{1024.0f, 640.0f};

// Only the path is set; every other field of the sprite style keeps its default.
Engine::SpritePtr Picture(const char* path) {
    Game::UI::UISpriteStyle style;
    style.Path = path;
    return UIStyleData::Sprite(style);
}

// With a key, the text comes from the "Travel" string table through a LocalizedText component.
// With a null key no such component is added and the caller must set the text itself.
Engine::Text* Label(const UIStyleData& style, const char* name, RectTransform* parent, const char* key, float size,
                    Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter, bool bold = false) {
    Engine::Text* label = style.MakeLabel(name, parent, size, bold);
    label->SetAlignment(align);
    if (key) {
        auto* localized = label->gameObject()->AddComponent<Engine::LocalizedText>();
        localized->_label = label;
        localized->SetString(Engine::LocalizedString("Travel", key));
    }
    return label;
}

// A null key makes a close button: the label gets a plain "X" instead of a localized string. The
// same anchor serves as both corners, so size is the real size and position is an offset from that
// point of the parent. No click listener is attached here.
Engine::Button* MakeButton(const UIStyleData& style, const char* name, RectTransform* parent, const char* key, glm::vec2 size,
                           glm::vec2 anchor, glm::vec2 position) {
    Engine::Image* frame = style.MakeImage(name, parent, &style.Button);
    frame->SetRaycastTarget(true);
    frame->rectTransform()->SetLayout(anchor, anchor, size, position);
    Engine::Text* text = Label(style, "Text", frame->rectTransform(), key, style.BodyFontSize, Engine::TextAnchor::MiddleCenter, true);
    if (!key) text->SetText("X");
    text->rectTransform()->Stretch();
    auto* button = frame->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(frame);
    return button;
}

// The template behind the map's island icons. The root is created inactive and switched on only
// after every field is filled, so the icon component does not wake with missing references. The
// two island pictures get no sprite here.
Game::TravelMapIconUI* MakeIcon(const UIStyleData& style, RectTransform* parent) {
    RectTransform* root = Engine::CreateUIObject("Island", parent, false);
    root->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {180.0f, 180.0f}, {0.0f, 0.0f});
    auto* icon = root->gameObject()->AddComponent<Game::TravelMapIconUI>();

    // Both pictures share the same centred rectangle, each with its own button, so either can
    // stand for the island in the same place.
    auto picture = [&](const char* name) {
        Engine::Image* image = style.MakeImage(name, root, nullptr);
        image->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {176.0f, 176.0f}, {0.0f, 0.0f});
        image->SetRaycastTarget(true);
        image->SetPreserveAspect(true);
        auto* button = image->gameObject()->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        // The current island cannot be chosen but stays drawn in full beside the boat mark.
        button->colors().disabledColor = glm::vec4(1.0f);
        return std::make_pair(image, button);
    };
    std::tie(icon->_discoveredImage, icon->_discoveredButton) = picture("Discovered");
    std::tie(icon->_undiscoveredImage, icon->_undiscoveredButton) = picture("Undiscovered");
    icon->_boatIcon = style.MakeImage("BoatMark", root, nullptr);
    icon->_boatIcon->SetSprite(Picture("UI/Travel/BoatMark.png"));
    // With a centred pivot the mark covers 24 to 88 across and 8 to 72 up from the icon's centre,
    // which keeps it in the upper right quarter of the 176-unit picture.
    icon->_boatIcon->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {64.0f, 64.0f}, {56.0f, 40.0f});
    icon->_boatIcon->gameObject()->SetActive(false);

    Engine::Text* name = style.MakeLabel("Name", root, style.SmallFontSize, true);
    name->SetAlignment(Engine::TextAnchor::MiddleCenter);
    name->SetWrapping(false);
    // Wider than the 180-unit icon on purpose: wrapping is off, so a long name needs room to run
    // past both sides on its one line.
    name->rectTransform()->SetLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {300.0f, 44.0f}, {0.0f, -8.0f});
    name->SetColor(style.TextColor);
    icon->_text = name;
    auto* warp = name->gameObject()->AddComponent<Game::UI::WarpTextExample>();
    warp->m_TextComponent = name;
    // A gentle double wave on names about 30 px tall.
    warp->CurveScale = 4.0f;
    icon->_warpEffect = warp;
    root->gameObject()->SetActive(true);
    return icon;
}

// Appends one row to the holder and places it by the number of active rows already there, so
// callers add rows one after another without passing an index.
void MakeCostRow(const UIStyleData& style, RectTransform* holder, const Core::Things::ThingUpgradeItemProgress& item) {
    int index = 0;
    const Engine::Transform& rows = holder->transform();
    // Counted before the new row exists, or the row would count itself and leave a gap. Inactive
    // children take no slot: with two active rows and one inactive, index is 2 and the new row
    // starts 128 units below the top.
    for (int i = 0; i < rows.childCount(); ++i) index += rows.GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    RectTransform* row = Engine::CreateUIObject("Cost", holder);
    // The pivot is on the top edge because the offset below is measured to the row's top; a
    // centred pivot would lift each row by half its height.
    row->SetPivot({0.5f, 1.0f});
    row->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, RowHeight}, {0.0f, -RowHeight * static_cast<float>(index)});
    Engine::Image* icon = style.MakeImage("Icon", row, nullptr);
    icon->SetSprite(DudeInventory::ItemIcon(item.ItemData));
    icon->SetPreserveAspect(true);
    icon->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {56.0f, 56.0f}, {40.0f, 0.0f});
    Engine::Text* name = style.MakeLabel("Name", row, style.BodyFontSize);
    name->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // In the 740-unit holder the name spans 80 to 580, starting clear of the icon, which ends at
    // 68.
    name->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-240.0f, 0.0f}, {-40.0f, 0.0f});
    // An entry without item data still gets a row, with an empty name.
    name->SetText(item.ItemData ? item.ItemData->Description() : std::string());
    Engine::Text* count = style.MakeLabel("Count", row, style.BodyFontSize, true);
    count->SetAlignment(Engine::TextAnchor::MiddleRight);
    count->rectTransform()->SetLayout({1.0f, 0.5f}, {1.0f, 0.5f}, {200.0f, RowHeight}, {-110.0f, 0.0f});
    // The shown amount is capped at the need: 7 held of 5 reads "5 / 5", while 2 held of 5 reads
    // "2 / 5".
    count->SetText(std::to_string(std::min(item.AvailableQuantity, item.TotalQuantity)) + " / " + std::to_string(item.TotalQuantity));
    // Compares the uncapped amounts; exactly the needed quantity already counts as enough.
    const bool enough = item.AvailableQuantity >= item.TotalQuantity;
    count->SetColor(enough ? style.AccentColor : glm::vec4(0.95f, 0.45f, 0.4f, 1.0f));
}

// Fills the upgrade component's labels, icons, cost template and buttons, then hides the panel.
// Names, descriptions and level pictures stay unset here. Neither button gets a listener in this
// function.
Game::UI::BoatUpgradeUI* MakeUpgradePanel(const UIStyleData& style, RectTransform* root) {
    Engine::Image* panel = style.MakeImage("BoatUpgrade", root, &style.Panel);
    // The panel takes touches on its empty areas too, so they do not fall through to the map
    // behind it.
    panel->SetRaycastTarget(true);
    panel->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {820.0f, 760.0f}, {0.0f, 0.0f});
    RectTransform* r = panel->rectTransform();
    auto* ui = panel->gameObject()->AddComponent<Game::UI::BoatUpgradeUI>();

    Engine::Text* title = Label(style, "Title", r, "upgrade.title", style.TitleFontSize, Engine::TextAnchor::MiddleLeft, true);
    title->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 70.0f}, {0.0f, -50.0f});
    ui->_nameLabel = style.MakeLabel("LevelName", r, style.BodyFontSize, true);
    ui->_nameLabel->SetColor(style.AccentColor);
    ui->_nameLabel->SetAlignment(Engine::TextAnchor::MiddleLeft);
    ui->_nameLabel->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 44.0f}, {0.0f, -110.0f});
    ui->_descriptionLabel = style.MakeLabel("Description", r, style.SmallFontSize);
    ui->_descriptionLabel->SetAlignment(Engine::TextAnchor::UpperLeft);
    ui->_descriptionLabel->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 70.0f}, {0.0f, -170.0f});

    // Takes the icon and label pointers by reference, so each call writes straight into the
    // component's fields. The caption is a child of its icon and therefore moves and hides with
    // it.
    auto level = [&](const char* name, float x, Engine::Image*& icon, Engine::Text*& label) {
        icon = style.MakeImage(name, r, nullptr);
        icon->SetPreserveAspect(true);
        icon->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {128.0f, 128.0f}, {x, -300.0f});
        label = style.MakeLabel("Caption", icon->rectTransform(), style.SmallFontSize, true);
        label->rectTransform()->SetLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {300.0f, 36.0f}, {0.0f, -22.0f});
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    };
    level("From", -200.0f, ui->_upgradeFromIcon, ui->_upgradeFromLabel);
    level("To", 200.0f, ui->_upgradeToIcon, ui->_upgradeToLabel);
    Engine::Text* arrow = style.MakeLabel("Arrow", r, style.TitleFontSize * 1.4f, true);
    arrow->SetText(">>");
    arrow->SetColor(style.AccentColor);
    arrow->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // Level with the two icons, whose inner edges lie 136 units either side of the centre; the
    // arrow's box reaches only 80.
    arrow->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {160.0f, 80.0f}, {0.0f, -300.0f});

    Engine::Text* needs = Label(style, "Needs", r, "upgrade.needs", style.SmallFontSize, Engine::TextAnchor::MiddleLeft);
    needs->SetColor(style.TextDimColor);
    needs->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 36.0f}, {0.0f, -420.0f});
    RectTransform* holder = Engine::CreateUIObject("Costs", r);
    holder->SetPivot({0.5f, 1.0f});
    // Three rows take 192 units, from 445 to 637 below the panel's top, and the upgrade button
    // begins at 650. A fourth row would run over the button, so more rows need a new layout.
    holder->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, RowHeight * 3.0f}, {0.0f, -445.0f});
    ui->_questItemsHolder = holder;
    // The style is captured by reference and used whenever a row is made, so it must outlive this
    // component.
    ui->_questItemUITemplate = [&style](RectTransform* h, const auto& item) { MakeCostRow(style, h, item); };

    ui->_interactButton = MakeButton(style, "UpgradeButton", r, "upgrade.button", {320.0f, 80.0f}, {0.5f, 0.0f}, {0.0f, 70.0f});
    ui->_closeButton = MakeButton(style, "UpgradeClose", r, nullptr, {64.0f, 64.0f}, {1.0f, 1.0f}, {-50.0f, -50.0f});
    panel->gameObject()->SetActive(false);
    return ui;
}

}  // namespace

// The router is used only by the map's close button; with a null router the screen is still built,
// but that button does nothing.
Game::UI::TravelUI* CreateTravelScreen(Game::GameStateSystem* router) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Canvas* canvas = style.MakeCanvas("TravelScreen", TravelOrder);
    RectTransform* root = canvas->rectTransform();
    // Inactive from the start, so the travel component does not wake before its map and upgrade
    // panel are set.
    Engine::GameObject* screenObject = Engine::GameObject::Create("Travel", &canvas->transform(), false);
    auto* travel = screenObject->AddComponent<Game::UI::TravelUI>();

    // --- The map
    Engine::GameObject* containerObject = Engine::CreateUIObject("TravelMap", root)->gameObject();
    auto* container = containerObject->GetComponent<RectTransform>();
    container->Stretch();
    // Created before the panel so that it lies behind it. It keeps the style's overlay colour but
    // fixes the opacity at 0.8, and it catches touches outside the panel.
    Engine::Image* overlay = style.MakeImage("Overlay", container, nullptr, glm::vec4(glm::vec3(style.OverlayColor), 0.8f));
    overlay->rectTransform()->Stretch();
    overlay->SetRaycastTarget(true);
    Engine::Image* panel = style.MakeImage("MapPanel", container, &style.Panel);
    panel->SetRaycastTarget(true);
    // Gives a panel of 1088 by 890. With the chart raised by 10, 115 units remain above it for the
    // title and 135 below it for the buttons, whose tops reach 106.
    panel->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, MapSize + glm::vec2(64.0f, 250.0f), {0.0f, 0.0f});
    RectTransform* p = panel->rectTransform();
    Engine::Text* title = Label(style, "Title", p, "travel.title", style.TitleFontSize, Engine::TextAnchor::MiddleLeft, true);
    title->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-64.0f, 64.0f}, {0.0f, -48.0f});
    Engine::Text* hint = Label(style, "Hint", p, "travel.hint", style.SmallFontSize, Engine::TextAnchor::MiddleRight);
    hint->SetColor(style.TextDimColor);
    // The box ends 120 units from the panel's right edge, which leaves the right-aligned hint 40
    // units short of the close button.
    hint->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-160.0f, 64.0f}, {-40.0f, -48.0f});
    Engine::Image* chart = style.MakeImage("Chart", p, nullptr);
    chart->SetSprite(Picture("UI/Travel/Map.png"));
    chart->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, MapSize, {0.0f, 10.0f});
    // Stretched over the chart, so icons parented here are laid out in the chart's own rectangle
    // and move with it.
    RectTransform* icons = Engine::CreateUIObject("Islands", chart->rectTransform());
    icons->Stretch();

    auto* map = containerObject->AddComponent<Game::UI::TravelMapUI>();
    map->_container = containerObject;
    map->_iconsParent = icons;
    // Holds the style by reference for as long as the map can create icons, as the cost template
    // does.
    map->_elementTemplate = [&style](RectTransform* parent) { return MakeIcon(style, parent); };
    map->_btnUpgrade = MakeButton(style, "TravelUpgrade", p, "travel.upgrade", {360.0f, 80.0f}, {0.0f, 0.0f}, {220.0f, 66.0f});
    map->_btnConfirm = MakeButton(style, "TravelConfirm", p, "travel.confirm", {360.0f, 80.0f}, {1.0f, 0.0f}, {-220.0f, 66.0f});
    Engine::Button* close = MakeButton(style, "TravelClose", p, nullptr, {64.0f, 64.0f}, {1.0f, 1.0f}, {-48.0f, -48.0f});
    // Closing goes through the router, so play (and the mouse) come back.
    close->onClick.AddListener([router] {
        if (router) router->CloseUI();
    });
    containerObject->SetActive(false);

    // --- The boat's upgrade panel, over the map.
    Game::UI::BoatUpgradeUI* upgrade = MakeUpgradePanel(style, root);
    travel->_travelMapUi = map;
    travel->_boatUpgradeUi = upgrade;
    // Must come after both assignments above.
    screenObject->SetActive(true);
    return travel;
}

}  // namespace Tolvarin::App
