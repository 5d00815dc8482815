/*
 * Builds the screen objects of a world scene in code and wires their components to one another.
 * CreateGameScreens makes the HUD, the quick bar, the inventory with its drop zones, and the chest
 * screens, in that order, then a controller for the mode that receives pointers to them. The small
 * builders above it each make one widget from the shared style, and the slot and icon builders are
 * also handed to the inventory displays as callbacks. Several objects are created inactive and
 * switched on once their fields are set, so the order of steps matters. CreateGameplayScreen makes
 * just the aim widgets.
 */
#include "App/GameScreens.h"

#include <algorithm>
#include <cmath>

#include "App/ChestScreens.h"
#include "App/MenuScreens.h"
#include "App/PlayKeyHints.h"
#include "App/ShopScreens.h"
#include "App/TravelScreen.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Modules/Inventory/UI/DudeInventoryInputManager.h"
#include "Modules/Inventory/UI/DudeInventorySoundPlayer.h"
#include "Modules/Inventory/UI/InventoryDisplay.h"
#include "Modules/Inventory/UI/InventoryDragItemUI.h"
#include "Modules/Inventory/UI/InventoryDropSlotUI.h"
#include "Modules/Inventory/UI/InventoryDropZones.h"
#include "Modules/Inventory/UI/InventorySlot.h"
#include "Modules/Inventory/UI/QuickBarInventoryDisplay.h"
#include "Scripts/Core/Common/DragItem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IGameInputSystem.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/UI/ControlHintsUI.h"
#include "Scripts/Game/UI/CreativeUIController.h"
#include "Scripts/Game/UI/Crafting/CraftPanel.h"
#include "Scripts/Game/UI/Effects/FadeInOutEffectUI.h"
#include "Scripts/Game/UI/GameStatusUI.h"
#include "Scripts/Game/UI/GameUIController.h"
#include "Scripts/Game/Things/ThingInteractUI.h"
#include "Scripts/Game/UI/GameplayScreen.h"
#include "Scripts/Game/UI/InfoMessageUI.h"
#include "Scripts/Game/UI/ManagementScreen.h"
#include "Scripts/Game/UI/Player/PlayerStatsUI.h"
#include "Scripts/Game/UI/Player/StaminaBar.h"
#include "Scripts/Game/UI/PopupScreens.h"
#include "Scripts/Game/UI/UIStateReport.h"
#include "Scripts/Game/UI/UIStyleData.h"
#include "Scripts/Player/AttackProgressIndicatorUI.h"
#include "Scripts/Player/DigProgressIndicatorUI.h"

namespace Tolvarin::App {

namespace {

using Engine::RectTransform;
using Game::UI::UIStyleData;

// Screens over screens: the HUD, the inventory above it, the quick bar above the
// inventory's dimming overlay (it takes part in the inventory's drags).
constexpr int HudOrder = 10, InventoryOrder = 20, QuickBarOrder = 30;
// The first two size the inventory panel around its grid and the last one sizes the quick bar's
// panel. They are added to the computed grid size, so a change here resizes the panels without
// touching the slots.
constexpr float PanelPadding = 24.0f, TitleHeight = 84.0f, BarPadding = 12.0f;

// Loads one drag status by its file name. The result is null without a current asset database,
// which is not logged, and also when loading fails, which is. Callers must therefore accept null.
const Core::Common::DragItemStatusData* StatusData(const char* name) {
    auto* assets = Engine::AssetDatabase::Current();
    if (!assets) return nullptr;
    std::string error;
    auto* data = assets->TryLoad<Core::Common::DragItemStatusData>(std::string("UI/DragStatus/") + name + ".json", error);
    if (!data) Engine::Log::Error("Screens: " + error);
    return data;
}

// A label; a key of the "Screens" table ("screens.…") keeps it in the selected language.
Engine::Text* Label(const UIStyleData& style, const char* name, RectTransform* parent, const std::string& text, float size,
                    Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter, bool bold = false) {
    Engine::Text* label = style.MakeLabel(name, parent, size, bold);
    label->SetAlignment(align);
    // Searching backwards from position 0 can match just the start of the text, so this is a
    // prefix test. Texts such as "X" or the empty string fall through and are set as they stand.
    if (text.rfind("screens.", 0) == 0) {
        auto* localized = label->gameObject()->AddComponent<Engine::LocalizedText>();
        localized->_label = label;
        localized->SetString(Engine::LocalizedString("Screens", text));
    } else {
        label->SetText(text);
    }
    return label;
}

// The icon of a stack: its picture, its count at the lower right and the drop
// zone's status at the upper right while dragged.
DudeInventory::InventoryDragItemUI* MakeIcon(const UIStyleData& style, RectTransform* slot,
                                             const Core::Common::DragItemStatusData* moveStatus) {
    // Count and status are children of the picture, so they move with it when it is dragged. The
    // same picture serves as both the drag image and the icon image of the component.
    Engine::Image* picture = style.MakeImage("Icon", slot, nullptr);
    picture->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, glm::vec2(style.IconSize), {0.0f, 0.0f});
    picture->SetRaycastTarget(true);
    picture->SetPreserveAspect(true);
    Engine::Text* count = Label(style, "Count", picture->rectTransform(), "", style.CountFontSize, Engine::TextAnchor::LowerRight, true);
    count->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {8.0f, 4.0f}, {6.0f, -8.0f});
    Engine::Image* status = style.MakeImage("Status", picture->rectTransform(), nullptr);
    status->rectTransform()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, 40.0f}, {6.0f, 6.0f});
    auto* icon = picture->gameObject()->AddComponent<DudeInventory::InventoryDragItemUI>();
    icon->_dragImage = picture;
    icon->_iconImage = picture;
    icon->_quantityLabel = count;
    icon->_statusIconImage = status;
    icon->_moveStatus = moveStatus;
    status->gameObject()->SetActive(false);
    return icon;
}

// Builds one empty slot: a frame that takes the pointer, the slot component with its sprites for
// each state, and the drop view on the same object. The icon is not made here; the view gets a
// callback that makes it under whatever parent it passes.
Corvane::Stockroom::InventorySlot* MakeSlot(const UIStyleData& style, RectTransform* grid, bool keyLabel,
                                            const Core::Common::DragItemStatusData* moveStatus) {
    Engine::Image* frame = style.MakeImage("Slot", grid, &style.Slot);
    frame->SetRaycastTarget(true);
    frame->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* slot = frame->gameObject()->AddComponent<Corvane::Stockroom::InventorySlot>();
    slot->SetTargetGraphic(frame);
    style.ApplySlotStates(slot->colors());
    slot->NormalSprite = UIStyleData::Sprite(style.Slot);
    slot->HoverSprite = UIStyleData::Sprite(style.SlotHover);
    slot->PressedSprite = UIStyleData::Sprite(style.SlotPressed);
    slot->MovedSprite = UIStyleData::Sprite(style.SlotMarker);
    auto* view = frame->gameObject()->AddComponent<DudeInventory::InventoryDropSlotUI>();
    view->InventorySlot = slot;
    // The callback outlives this call. It refers to the style object itself, which must live as
    // long as the slots do, while the status pointer is copied because the parameter is gone by
    // then.
    view->_dragItemUiTemplate = [&style, moveStatus](RectTransform* parent) { return MakeIcon(style, parent, moveStatus); };
    if (keyLabel) {
        view->_keyLabel = Label(style, "Key", frame->rectTransform(), "", style.SmallFontSize * 0.8f, Engine::TextAnchor::UpperLeft);
        // The anchors span the whole slot and the negative size shrinks the label by 16 across and
        // 10 down, which leaves margins of 8 at the sides and 5 above and below.
        view->_keyLabel->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-16.0f, -10.0f}, {0.0f, 0.0f});
        view->_keyLabel->SetColor(style.TextDimColor);
    }
    return slot;
}

// A row of n slots has n - 1 gaps. With slots of 100 and gaps of 10, for example, six columns take
// 6 * 100 + 5 * 10 = 650. The max keeps a count of zero from subtracting a gap, so the size is
// then 0.
glm::vec2 GridSize(const UIStyleData& style, int columns, int rows) {
    return {columns * style.SlotSize + std::max(0, columns - 1) * style.SlotSpacing,
            rows * style.SlotSize + std::max(0, rows - 1) * style.SlotSpacing};
}

// Cell size and spacing come from the same style values as in GridSize, so a rectangle sized there
// holds exactly these columns. Change both together. The callers in this file pass at least one
// column.
Engine::GridLayoutGroup* MakeGrid(const UIStyleData& style, Engine::GameObject* on, int columns) {
    auto* grid = on->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = glm::vec2(style.SlotSize);
    grid->spacing = glm::vec2(style.SlotSpacing);
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return grid;
}

// Builds the health bar as well as the stamina bar; they differ in name, colour and caption. The
// name also selects the bar's place in the style's layout.
Game::UI::Player::StaminaBar* MakeBar(const UIStyleData& style, const char* name, RectTransform* parent, glm::vec4 colour,
                                      const char* caption) {
    Engine::Image* back = style.MakeImage(name, parent, &style.BarBack);
    style.Place(back->rectTransform(), name);
    Engine::Image* fill = style.MakeImage("Fill", back->rectTransform(), &style.BarFill, colour);
    fill->rectTransform()->SetPivot({0.0f, 0.5f});
    // The back must be placed before this line, because the fill copies its width as a fixed size.
    // Both horizontal anchors sit at the left edge and the pivot is there too, so changing the
    // width moves the right end alone. The height follows the back, less 8.
    fill->rectTransform()->SetLayout({0.0f, 0.0f}, {0.0f, 1.0f}, {back->rectTransform()->size().x, -8.0f}, {0.0f, 0.0f});
    Engine::Text* percent = Label(style, "Percent", back->rectTransform(), "", style.SmallFontSize * 0.8f);
    percent->rectTransform()->Stretch();
    Engine::Text* title = Label(style, "Caption", back->rectTransform(), caption, style.SmallFontSize * 0.8f, Engine::TextAnchor::LowerLeft);
    // Anchored to the bar's top edge and shifted up by 18, slightly more than half its height of
    // 34, so the caption stands above the bar rather than over the percentage.
    title->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 34.0f}, {4.0f, 18.0f});
    title->SetColor(style.TextDimColor);
    auto* bar = back->gameObject()->AddComponent<Game::UI::Player::StaminaBar>();
    bar->_totalHealthBar = back->rectTransform();
    bar->_currentHealthBar = fill->rectTransform();
    bar->_percentLabel = percent;
    return bar;
}

// Adds the aim widgets under the given root and stores them in the screen's fields. Both the full
// HUD and the stand-alone gameplay screen use it, so a widget added here appears in each.
void AddAim(const UIStyleData& style, RectTransform* root, Game::UI::GameplayScreen* screen) {
    Engine::Image* dig = style.MakeImage("DigProgress", root, nullptr, {1.0f, 1.0f, 1.0f, 0.35f});
    style.Place(dig->rectTransform(), "DigProgress");
    dig->SetType(Engine::ImageType::Filled);
    dig->SetFillMethod(Engine::FillMethod::Radial360);
    // A filled image with amount 0 draws nothing, so the dig circle stays unseen until its
    // indicator raises the amount. The attack bar below starts the same way but fills sideways.
    dig->SetFillAmount(0.0f);
    screen->_digProgressIndicator = dig->gameObject()->AddComponent<Player::DigProgressIndicatorUI>();
    screen->_digProgressIndicator->_visual = dig;
    Engine::Image* attack = style.MakeImage("AttackProgress", root, nullptr, {0.9f, 0.2f, 0.15f, 0.9f});
    style.Place(attack->rectTransform(), "AttackProgress");
    attack->SetType(Engine::ImageType::Filled);
    attack->SetFillMethod(Engine::FillMethod::Horizontal);
    attack->SetFillAmount(0.0f);
    screen->_attackProgressIndicator = attack->gameObject()->AddComponent<Player::AttackProgressIndicatorUI>();
    screen->_attackProgressIndicator->_visual = attack;
    Engine::Image* dot = style.MakeImage("AimDot", root, &style.Dot, {1.0f, 1.0f, 1.0f, 0.9f});
    style.Place(dot->rectTransform(), "AimDot");
    screen->_aimDot = dot->rectTransform();
    // The aimed thing's prompt under the crosshair.
    Engine::Image* prompt = style.MakeImage("ThingPrompt", root, &style.Panel);
    // Place reports whether it could position the prompt by name. If not, the prompt gets a box of
    // 420 by 52 centred 78 below the middle, so its top edge lies 52 under the crosshair.
    if (!style.Place(prompt->rectTransform(), "ThingPrompt"))
        prompt->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {420.0f, 52.0f}, {0.0f, -78.0f});
    Engine::Text* promptText = Label(style, "Text", prompt->rectTransform(), "", style.SmallFontSize);
    promptText->rectTransform()->Stretch();
    // The component sits on the root and not on the prompt, so it stays on an active object while
    // the prompt itself is switched off.
    auto* interact = root->gameObject()->AddComponent<Game::Things::ThingInteractUI>();
    interact->_content = prompt->gameObject();
    interact->_buttonLabel = promptText;
    prompt->gameObject()->SetActive(false);
    screen->_thingInteractUI = interact;
}

// The hint texts of the input the player has: keyboard and mouse, or touch.
std::vector<std::string> HintTexts(bool touch) {
    if (touch) return {"screens.hint.touch.walk", "screens.hint.touch.dig", "screens.hint.touch.keys"};
    return {"screens.hint.walk", "screens.hint.dig", "screens.hint.keys"};
}

// Makes one panel for each hint text, with the skip button below the last. The input type is read
// once, here, so a later change of device does not swap the texts. Without a hub the keyboard
// texts are used.
Game::UI::ControlHintsUI* MakeHints(const UIStyleData& style, RectTransform* root) {
    RectTransform* box = Engine::CreateUIObject("ControlHints", root);
    style.Place(box, "Hints");
    auto* hints = box->gameObject()->AddComponent<Game::UI::ControlHintsUI>();
    bool touch = false;
    if (auto* hub = Game::GameHub::One()) touch = hub->Input().InputType() == Core::GameInputType::Touch;
    const std::vector<std::string> texts = HintTexts(touch);
    const float rowHeight = 96.0f, gap = 14.0f;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Engine::Image* panel = style.MakeImage("Hint " + std::to_string(i), box, &style.Panel);
        panel->rectTransform()->SetPivot({0.0f, 1.0f});
        // With the pivot at the top left, each row starts 96 + 14 = 110 below the one before: 0,
        // -110, -220. The skip button uses the same step times the number of texts, which puts it
        // at -330 for three hints.
        panel->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, rowHeight}, {0.0f, -(rowHeight + gap) * static_cast<float>(i)});
        Engine::Text* text = Label(style, "Text", panel->rectTransform(), texts[i], style.SmallFontSize, Engine::TextAnchor::MiddleLeft);
        text->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-48.0f, -16.0f}, {0.0f, 0.0f});
        auto* group = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
        // The panels stay active but begin transparent and let the pointer through, so hints not
        // yet shown cannot catch clicks. They are stored in the order of the texts.
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        hints->_hintPanels.push_back(group);
    }
    Engine::Image* skip = style.MakeImage("HintsSkip", box, &style.Button);
    skip->SetRaycastTarget(true);
    skip->rectTransform()->SetPivot({0.0f, 1.0f});
    skip->rectTransform()->SetLayout({0.0f, 1.0f}, {0.0f, 1.0f}, {170.0f, 64.0f},
                                     {0.0f, -(rowHeight + gap) * static_cast<float>(texts.size())});
    Label(style, "Text", skip->rectTransform(), "screens.skip", style.SmallFontSize)->rectTransform()->Stretch();
    auto* button = skip->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(skip);
    hints->_skipButton = button;
    return hints;
}

// Builds the message panel with its fade effect and label. The fade works on the canvas group,
// which starts at alpha 0, and the object is switched off last, once its parts are wired. The
// caller hands the result to the popup screen.
Game::UI::InfoMessageUI* MakeInfoMessage(const UIStyleData& style, RectTransform* root) {
    Engine::Image* panel = style.MakeImage("InfoMessage", root, &style.Panel);
    style.Place(panel->rectTransform(), "InfoMessage");
    auto* group = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    Engine::Text* text = Label(style, "Text", panel->rectTransform(), "", style.BodyFontSize);
    text->rectTransform()->Stretch();
    text->SetColor(style.AccentColor);
    auto* fade = panel->gameObject()->AddComponent<Game::UI::Effects::FadeInOutEffectUI>();
    fade->_canvasGroup = group;
    fade->_popInDuration = 0.4f;
    fade->_popOutDuration = 0.6f;
    auto* message = panel->gameObject()->AddComponent<Game::UI::InfoMessageUI>();
    message->_popEffect = fade;
    message->_infoLabel = text;
    panel->gameObject()->SetActive(false);
    return message;
}

// Builds one column of zones that both inventory displays share. Each zone takes the pointer by
// itself, but the group on the column starts transparent, not interactable and not blocking, so
// the hidden zones are out of the way.
DudeInventory::InventoryDropZones* MakeDropZones(const UIStyleData& style, RectTransform* parent) {
    RectTransform* column = Engine::CreateUIObject("DropZones", parent);
    style.Place(column, "DropZones");
    auto* group = column->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto* zones = column->gameObject()->AddComponent<DudeInventory::InventoryDropZones>();
    zones->_canvasGroup = group;
    // Each row pairs an object name with the status file that gives the zone its type and symbol,
    // and with a caption key. The order matters: it sets the position in the column, and the first
    // row is the one stored as the use zone.
    const struct {
        const char* name;
        const char* status;
        const char* caption;
    } rows[] = {{"UseZone", "Use", "screens.eat"}, {"DropZone", "Drop", "screens.drop"}, {"RemoveZone", "Remove", "screens.remove"}};
    const float size = 150.0f, gap = 24.0f;
    for (int i = 0; i < 3; ++i) {
        Engine::Image* zone = style.MakeImage(rows[i].name, column, &style.Zone);
        zone->SetRaycastTarget(true);
        // The zones hang from the top centre and the offset gives each zone's centre: half a zone
        // down, then a step of 150 + 24 = 174 for each row. That makes -75, -249 and -423.
        zone->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {size, size},
                                         {0.0f, -size * 0.5f - (size + gap) * static_cast<float>(i)});
        const Core::Common::DragItemStatusData* status = StatusData(rows[i].status);
        Engine::Image* symbol = style.MakeImage("Symbol", zone->rectTransform(), nullptr);
        // If the status could not be loaded the zone is still built, with its caption but no
        // symbol picture, and its type below is null.
        if (status) {
            symbol->SetSprite(status->IconSprite());
            symbol->SetColor(status->Color);
        }
        symbol->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {72.0f, 72.0f}, {0.0f, 14.0f});
        Engine::Text* caption = Label(style, "Caption", zone->rectTransform(), rows[i].caption, style.SmallFontSize * 0.85f);
        caption->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 40.0f}, {0.0f, 30.0f});
        auto* drop = zone->gameObject()->AddComponent<DudeInventory::InventoryDropZone>();
        drop->_dropZoneType = status;
        drop->_zones = zones;
        // The use zone is also handed over by itself, so the column's component can address it
        // apart from the others.
        if (i == 0) zones->_useZone = zone->gameObject();
    }
    return zones;
}

// What the displays need to find their inventories and size their grids. The initial values stand
// in when there is no inventory to ask: 27 main slots and 6 quick slots for "Player1".
struct InventoryKinds {
    Core::Inventory::GameInventoryType main = Core::Inventory::GameInventoryType::Main;
    Core::Inventory::GameInventoryType quickBar = Core::Inventory::GameInventoryType::Equipment;
    int mainSize = 27, quickBarSize = 6;
    std::string playerId = "Player1";
};

// Each value is replaced on its own. With a player but no inventory system, the id comes from the
// player and the sizes remain 27 and 6; with just one of the two inventories present, the other
// keeps its defaults.
InventoryKinds KindsOf(Player::InventorySystem* inventories, Core::Players::IDudePlayer* player) {
    InventoryKinds k;
    if (player) k.playerId = player->PlayerId();
    if (!inventories) return k;
    if (auto* main = inventories->MainInventory()) {
        k.main = main->InventoryType;
        k.mainSize = static_cast<int>(main->Content.size());
    }
    if (auto* bar = inventories->QuickBarInventory()) {
        k.quickBar = bar->InventoryType;
        k.quickBarSize = static_cast<int>(bar->Content.size());
    }
    return k;
}

}  // namespace

// Here Init connects the screen to the player at once, so the player must be ready before the
// call. In CreateGameScreens no such call is made; the controller gets the screen and the host
// instead.
Game::UI::GameplayScreen* CreateGameplayScreen(Core::Players::IDudePlayer* player) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Canvas* canvas = style.MakeCanvas("GameplayScreen", HudOrder);
    auto* screen = canvas->gameObject()->AddComponent<Game::UI::GameplayScreen>();
    AddAim(style, canvas->rectTransform(), screen);
    screen->Init(player);
    return screen;
}

// The order follows what later parts need. The quick bar comes before the main grid that links to
// it, and the chest screens before the controller that stores them. The returned struct holds
// plain pointers to the made components and owns none of them.
GameScreens CreateGameScreens(ScreensMode mode, Game::Modes::IGameController& host, Player::InventorySystem* inventories) {
    const UIStyleData& style = UIStyleData::Current();
    Core::GameEvents::AllGameEventsData* events = Game::GameHub::FindEvents();
    const InventoryKinds kinds = KindsOf(inventories, host.Dude());
    const Core::Common::DragItemStatusData* moveStatus = StatusData("Move");
    // An event system is added just when none is current, so a second call or a scene that brings
    // its own does not end up with two.
    if (!Engine::EventSystem::current()) Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    GameScreens out;

    // --- HUD
    Engine::Canvas* hud = style.MakeCanvas("HUD", HudOrder);
    out.Hud = hud;
    RectTransform* hudRoot = hud->rectTransform();
    out.Gameplay = hud->gameObject()->AddComponent<Game::UI::GameplayScreen>();
    AddAim(style, hudRoot, out.Gameplay);
    out.Stats = hud->gameObject()->AddComponent<Game::UI::Player::PlayerStatsUI>();
    out.Stats->_healthBar = MakeBar(style, "HealthBar", hudRoot, style.HealthColor, "screens.health");
    out.Stats->_staminaBar = MakeBar(style, "StaminaBar", hudRoot, style.StaminaColor, "screens.stamina");

    Engine::Text* status = Label(style, "StatusLine", hudRoot, "", style.StatusFontSize);
    style.Place(status->rectTransform(), "StatusLine");
    Engine::Text* islandName = Label(style, "IslandName", hudRoot, "", style.IslandNameFontSize, Engine::TextAnchor::MiddleCenter, true);
    style.Place(islandName->rectTransform(), "IslandName");
    islandName->gameObject()->SetActive(false);
    // Created inactive and switched on after its labels and events are set, so the component never
    // runs active with these fields unset. The events pointer itself may be null. The popup below
    // follows the same pattern.
    Engine::GameObject* statusObject = Engine::GameObject::Create("GameStatus", &hud->transform(), false);
    out.Status = statusObject->AddComponent<Game::UI::GameStatusUI>();
    out.Status->_statusLabel = status;
    out.Status->_islandNameLabel = islandName;
    out.Status->_events = events;
    statusObject->SetActive(true);

    Game::UI::InfoMessageUI* message = MakeInfoMessage(style, hudRoot);
    Game::UI::PopupScreenBase* popup = nullptr;
    Engine::GameObject* popupObject = Engine::GameObject::Create("PopupScreen", &hud->transform(), false);
    // The variable has the base type, but the object made depends on the mode. The cast further
    // down, where the creative controller takes its popup, relies on this same test of the mode.
    if (mode == ScreensMode::Creative) popup = popupObject->AddComponent<Game::UI::CreativePopupScreen>();
    else popup = popupObject->AddComponent<Game::UI::SurvivalPopupScreen>();
    popup->_message = message;
    popup->_events = events;
    popupObject->SetActive(true);
    out.Hints = MakeHints(style, hudRoot);
    // The key legend keeps its own 1280 x 720 layout, on a canvas of its own.
    Engine::Canvas* legend = Engine::GameObject::Create("KeyLegend")->AddComponent<Engine::Canvas>();
    legend->SetReferenceResolution({1280, 720});
    legend->SetSortingOrder(HudOrder);
    CreatePlayKeyHints(legend->rectTransform());

    // --- The quick bar, on its own canvas so it stays live above the inventory's overlay.
    Engine::Canvas* quickCanvas = style.MakeCanvas("QuickBarScreen", QuickBarOrder);
    Engine::Image* quickPanel = style.MakeImage("QuickBarPanel", quickCanvas->rectTransform(), &style.Panel);
    style.Place(quickPanel->rectTransform(), "QuickBar");
    const glm::vec2 barGrid = GridSize(style, kinds.quickBarSize, 1);
    // Placing comes first and the size after it, so the panel keeps its place from the style while
    // its size follows the number of slots. The padding counts on both sides, which adds 24 to the
    // width and to the height.
    quickPanel->rectTransform()->SetSizeDelta(barGrid + glm::vec2(2.0f * BarPadding));
    auto* quickGroup = quickPanel->gameObject()->AddComponent<Engine::CanvasGroup>();
    RectTransform* quickGridRect = Engine::CreateUIObject("QuickBar", quickPanel->rectTransform(), false);
    quickGridRect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, barGrid, {0.0f, 0.0f});
    // An empty quick bar would ask for a grid of zero columns, so at least one is used.
    MakeGrid(style, quickGridRect->gameObject(), std::max(1, kinds.quickBarSize));
    auto* quickBar = quickGridRect->gameObject()->AddComponent<DudeInventory::QuickBarInventoryDisplay>();
    quickBar->InventoryGrid = quickGridRect;
    quickBar->TargetInventoryType = kinds.quickBar;
    quickBar->PlayerID = kinds.playerId;
    quickBar->_quickSlotSelectEvent = events ? events->QuickSlotSelectEvent : nullptr;
    // The display calls this for its slots, perhaps after this function has returned. The style is
    // referred to and the status pointer copied, as in MakeSlot. The true asks for key labels,
    // which the main grid's slots go without.
    quickBar->SlotTemplate = [&style, moveStatus](RectTransform* grid) { return MakeSlot(style, grid, true, moveStatus); };
    // A child of the panel and not of the grid, so the grid's layout does not count it as a cell.
    // It is 14 larger than a slot, which leaves a rim of 7 on each side.
    Engine::Image* marker = style.MakeImage("SelectionMarker", quickPanel->rectTransform(), &style.SlotMarker);
    marker->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, glm::vec2(style.SlotSize + 14.0f), {0.0f, 0.0f});
    quickBar->_selectionMarker = marker;
    quickGridRect->gameObject()->AddComponent<DudeInventory::DudeInventorySoundPlayer>();
    quickGridRect->gameObject()->SetActive(true);
    out.QuickBar = quickBar;

    // --- The inventory screen
    Engine::Canvas* inventoryCanvas = style.MakeCanvas("InventoryScreen", InventoryOrder);
    RectTransform* invRoot = inventoryCanvas->rectTransform();
    Engine::Image* overlay = style.MakeImage("Overlay", invRoot, nullptr, style.OverlayColor);
    overlay->rectTransform()->Stretch();
    // The overlay covers the whole screen and takes the pointer, so once it is shown, clicks
    // beside the inventory do not reach the HUD beneath. It starts transparent and switched off,
    // and the management screen gets its group.
    overlay->SetRaycastTarget(true);
    auto* overlayGroup = overlay->gameObject()->AddComponent<Engine::CanvasGroup>();
    overlayGroup->SetAlpha(0.0f);
    overlay->gameObject()->SetActive(false);

    RectTransform* content = Engine::CreateUIObject("InventoryContent", invRoot);
    content->Stretch();
    auto* contentGroup = content->gameObject()->AddComponent<Engine::CanvasGroup>();
    contentGroup->SetBlocksRaycasts(false);
    const int columns = std::max(1, style.MainGridColumns);
    // Division rounded up, so a partly filled last row still counts. With 9 columns, 27 slots give
    // (27 + 8) / 9 = 3 rows and 28 slots give 4. Columns are held to at least 1 above, which rules
    // out dividing by zero, and an empty inventory still gets one row.
    const int rows = std::max(1, (kinds.mainSize + columns - 1) / columns);
    const glm::vec2 mainGrid = GridSize(style, columns, rows);
    Engine::Image* panel = style.MakeImage("InventoryPanel", content, &style.Panel);
    style.Place(panel->rectTransform(), "InventoryPanel");
    panel->SetRaycastTarget(true);
    // The grid gets 24 on every side and 84 more in height for the title. A grid of 900 by 300,
    // for example, makes a panel of 948 by 432. As with the quick bar, this must follow Place to
    // keep the computed size.
    panel->rectTransform()->SetSizeDelta(mainGrid + glm::vec2(2.0f * PanelPadding, 2.0f * PanelPadding + TitleHeight));
    Engine::Text* title = Label(style, "InventoryTitle", panel->rectTransform(), "screens.inventory", style.TitleFontSize,
                                Engine::TextAnchor::MiddleLeft, true);
    style.Place(title->rectTransform(), "InventoryTitle");
    Engine::Image* close = style.MakeImage("InventoryClose", panel->rectTransform(), &style.Button);
    style.Place(close->rectTransform(), "InventoryClose");
    close->SetRaycastTarget(true);
    Label(style, "Text", close->rectTransform(), "X", style.BodyFontSize, Engine::TextAnchor::MiddleCenter, true)->rectTransform()->Stretch();
    auto* closeButton = close->gameObject()->AddComponent<Engine::Button>();
    closeButton->SetTargetGraphic(close);
    // May be null, in which case the close button does nothing when clicked. The pointer is copied
    // into the listener, so the state system has to outlive the button.
    Game::GameStateSystem* router = host.State();
    // NOTE: the screen's own close goes through the router, so play (and the mouse) come back.
    closeButton->onClick.AddListener([router] {
        if (router) router->CloseUI();
    });

    RectTransform* gridRect = Engine::CreateUIObject("MainInventory", panel->rectTransform(), false);
    gridRect->SetPivot({0.5f, 0.0f});
    // The grid stands on the panel's lower edge, 24 above it, with its pivot at the bottom centre.
    // The space left over the grid is then 84 + 24 = 108, where the title and the close button go.
    gridRect->SetLayout({0.5f, 0.0f}, {0.5f, 0.0f}, mainGrid, {0.0f, PanelPadding});
    MakeGrid(style, gridRect->gameObject(), columns);
    auto* mainDisplay = gridRect->gameObject()->AddComponent<Corvane::Stockroom::InventoryDisplay>();
    mainDisplay->InventoryGrid = gridRect;
    mainDisplay->TargetInventoryType = kinds.main;
    mainDisplay->PlayerID = kinds.playerId;
    mainDisplay->SlotTemplate = [&style, moveStatus](RectTransform* grid) { return MakeSlot(style, grid, false, moveStatus); };
    // The zones are placed under the content and not the panel, so they are laid out apart from
    // the panel yet vanish with the content.
    mainDisplay->DropZones = MakeDropZones(style, content);
    // The quick bar is already active by now, but its zones and its neighbour exist just from here
    // on. Both displays share the one column, and the two links below must mirror each other so
    // that moving between the grids works in both directions.
    quickBar->DropZones = mainDisplay->DropZones;
    mainDisplay->NextInventory = quickBar;
    quickBar->PreviousInventory = mainDisplay;
    gridRect->gameObject()->AddComponent<DudeInventory::DudeInventorySoundPlayer>();
    gridRect->gameObject()->SetActive(true);
    out.MainGrid = mainDisplay;
    // Parented to the content as well, so the craft panel is switched on and off together with the
    // inventory.
    out.Craft = Game::UI::Crafting::CreateCraftPanel(content);

    auto* input = inventoryCanvas->gameObject()->AddComponent<DudeInventory::DudeInventoryInputManager>();
    input->_canvasGroup = contentGroup;
    input->_targetInventoryDisplay = mainDisplay;
    // Screen and input component sit on the canvas object, which stays active, while the content
    // they control is switched off below. Put on the content, they would be switched off along
    // with it.
    out.Inventory = inventoryCanvas->gameObject()->AddComponent<Game::UI::ManagementScreen>();
    out.Inventory->_inventoryInput = input;
    out.Inventory->_mainPanel = content->gameObject();
    out.Inventory->_quickBarPanel = quickGroup;
    out.Inventory->_overlay = overlayGroup;
    content->gameObject()->SetActive(false);

    // --- The chest panel beside the inventory and the chest popups.
    const ChestScreens chests = CreateChestScreens(router);
    out.Chest = chests.Chest;

    // --- The mode's controller, and "ui" in the snapshot.
    Engine::GameObject* controllerObject = Engine::GameObject::Create("UIController", nullptr, false);
    if (mode == ScreensMode::Creative) {
        auto* controller = controllerObject->AddComponent<Game::UI::CreativeUIController>();
        controller->_gameplayScreen = out.Gameplay;
        controller->_inventoryScreen = out.Inventory;
        controller->_playerStatsUi = out.Stats;
        controller->_craftScreen = out.Craft;
        // Valid because the popup was created as this type under the same mode. The popup for
        // opening special chests goes into this screen in creative mode, while the survival
        // controller holds it directly.
        controller->_popupScreen = static_cast<Game::UI::CreativePopupScreen*>(popup);
        controller->_popupScreen->_specialChestOpenPopup = chests.OpenPopup;
        controller->_chestScreen = chests.Chest;
        controller->_pauseScreen = CreatePauseScreen();
        out.Controller = controller;
    } else {
        auto* controller = controllerObject->AddComponent<Game::UI::GameUIController>();
        controller->_gameplayScreen = out.Gameplay;
        controller->_inventoryScreen = out.Inventory;
        controller->_playerStatsUi = out.Stats;
        // The travel screen is made in survival mode alone; the creative branch has no
        // counterpart.
        controller->_travelUi = CreateTravelScreen(host.State());
        controller->_craftScreen = out.Craft;
        controller->_chestScreen = chests.Chest;
        controller->_specialChestOpenPopup = chests.OpenPopup;
        controller->_pauseScreen = CreatePauseScreen();
        out.Controller = controller;
    }
    // Set through the base type, so each branch above must have stored its controller first.
    out.Controller->_game = &host;
    auto* report = controllerObject->AddComponent<Game::UI::UIStateReport>();
    // The report gets the same objects the controller uses and no copies, so it reads their
    // current state. A screen added to the controller does not show up here unless it is given to
    // the report too.
    report->Controller = out.Controller;
    report->Inventory = out.Inventory;
    report->QuickBar = quickBar;
    report->MainGrid = mainDisplay;
    report->DropZones = mainDisplay->DropZones;
    report->HealthBar = out.Stats->_healthBar;
    report->StaminaBar = out.Stats->_staminaBar;
    report->Status = out.Status;
    report->Message = message;
    report->Hints = out.Hints;
    report->Craft = out.Craft;
    // The casts match the type made for the same mode above. The shop screens need both a filled
    // controller and the report, and they must be added before the controller object is switched
    // on.
    if (mode == ScreensMode::Creative) AddShopScreens(*static_cast<Game::UI::CreativeUIController*>(out.Controller), host, hudRoot, *report);
    else AddShopScreens(*static_cast<Game::UI::GameUIController*>(out.Controller), host, *report);
    controllerObject->SetActive(true);

    // Runs after the controller has been switched on, and picks the hint sequence by mode. The
    // panels themselves are the same in both modes, since MakeHints looks at the input type alone.
    if (mode == ScreensMode::Creative) out.Hints->InitCreativeHints();
    else out.Hints->InitSurvivalHints();
    return out;
}

}  // namespace Tolvarin::App
