/*
 * Builds the quest UI in code: object trees, layout numbers, sprites and the pointers the screen
 * components work through. CreateQuestScreens calls one builder per screen, and those share small
 * helpers for labels, boxes, buttons and windows, while the journal and the character screen also
 * share MakeQuestList. Screen roots are created inactive and wired first, because components read
 * their fields when they wake. Rows, cards and markers are made later through template callbacks
 * that hold the style by reference, so the style must outlive the screens.
 */
#include "Scripts/Game/UI/Quests/QuestScreens.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Quests/GameQuestSystem.h"
#include "Scripts/Game/UI/DayPeriodScreen.h"
#include "Scripts/Game/UI/Effects/FadeInOutEffectUI.h"
#include "Scripts/Game/UI/GameUIController.h"
#include "Scripts/Game/UI/NpcScreen.h"
#include "Scripts/Game/UI/Quests/QuestDetailUI.h"
#include "Scripts/Game/UI/Quests/QuestListScreen.h"
#include "Scripts/Game/UI/Quests/QuestListUI.h"
#include "Scripts/Game/UI/Quests/QuestMarkingUI.h"
#include "Scripts/Game/UI/Quests/QuestTrackerUI.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game::UI {

namespace {

using Core::Quests::QuestStatus;
using Engine::RectTransform;
using Engine::TextAnchor;

// Below the HUD: the markers; above the quick bar: the journal and the other screens.
constexpr int MarkersOrder = 9, TrackerOrder = 11, JournalOrder = 34;
// Rows and gaps also size their containers: the objectives box is 4 * (60 + 8) = 272 high, enough
// for four rows, and a group's empty label is 60 * 0.8 = 48.
constexpr float RowHeight = 60.0f, HeaderHeight = 58.0f, Gap = 8.0f;

// Entry tints by status, handed to QuestEntryUI in MakeEntry, which applies them to both the
// status icon and the quest name.
const glm::vec4 NewColor{0.55f, 0.8f, 1.0f, 1.0f}, ActiveColor{0.95f, 0.76f, 0.31f, 1.0f}, DoneColor{0.55f, 0.85f, 0.45f, 1.0f};

// A label; "Quests/key" texts follow the selected language.
Engine::Text* Label(const UIStyleData& style, const char* name, RectTransform* parent, const std::string& text, float size,
                    TextAnchor align = TextAnchor::MiddleLeft, bool bold = false) {
    Engine::Text* label = style.MakeLabel(name, parent, size, bold);
    label->SetAlignment(align);
    label->SetRichText(true);
    // rfind with position 0 can match only at the very start, so this is a prefix test:
    // "Quests/journal.empty" is looked up as a localized string, while "X" is shown as it is.
    if (text.rfind("Quests/", 0) == 0) {
        auto* localized = label->gameObject()->AddComponent<Engine::LocalizedText>();
        // The target label is set before the string, so the component has somewhere to write when
        // the text arrives.
        localized->_label = label;
        localized->SetString(Engine::LocalizedString::Parse(text));
    } else {
        label->SetText(text);
    }
    return label;
}

// With equal anchors, size is the box's own size. With anchors apart, it is added to the parent's
// extent on that axis: the list content's -16 makes it 564 wide in a viewport of 580.
RectTransform* Box(const char* name, RectTransform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                   glm::vec2 size, glm::vec2 position) {
    RectTransform* rect = Engine::CreateUIObject(name, parent);
    rect->SetPivot(pivot);
    rect->SetLayout(anchorMin, anchorMax, size, position);
    return rect;
}

// Minimum and preferred height are the same, so a layout group has no room to squeeze the element
// when space is short.
Engine::LayoutElement* Height(Engine::GameObject* go, float height) {
    auto* element = go->AddComponent<Engine::LayoutElement>();
    element->preferredHeight = height;
    element->minHeight = height;
    return element;
}

// Stacks children at full width and at the height they ask for. Spare height is not shared out, so
// a short list stays packed instead of spreading over its box.
Engine::VerticalLayoutGroup* Column(Engine::GameObject* go, float spacing) {
    auto* column = go->AddComponent<Engine::VerticalLayoutGroup>();
    column->spacing = spacing;
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandWidth = true;
    column->childForceExpandHeight = false;
    return column;
}

// The optional image and label pointers hand back the inner parts for callers that restyle or
// refill them later, as the status and track buttons do.
Engine::Button* MakeButton(const UIStyleData& style, const char* name, RectTransform* parent, const std::string& text,
                           Engine::Image** image = nullptr, Engine::Text** label = nullptr) {
    Engine::Image* frame = style.MakeImage(name, parent, &style.Button);
    // The frame has to take pointer hits for the button on it to be clicked.
    frame->SetRaycastTarget(true);
    auto* button = frame->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(frame);
    Engine::Text* caption = Label(style, "Text", frame->rectTransform(), text, style.BodyFontSize, TextAnchor::MiddleCenter, true);
    caption->rectTransform()->Stretch();
    if (image) *image = frame;
    if (label) *label = caption;
    return button;
}

Engine::Image* Icon(const UIStyleData& style, const char* name, RectTransform* parent, const std::string& sprite) {
    Engine::Image* icon = style.MakeImage(name, parent, nullptr);
    icon->SetSprite(QuestSprite(sprite));
    icon->SetPreserveAspect(true);
    return icon;
}

// A panel with a title and a close button that closes the UI through the router.
RectTransform* Window(const UIStyleData& style, RectTransform* parent, const char* title, glm::vec2 size, GameStateSystem* router,
                      Engine::Text** titleLabel = nullptr) {
    // The style's overlay colour is used with its own alpha replaced by 0.7. Stretched over the
    // whole parent and set as a raycast target, the overlay also keeps clicks from reaching the UI
    // beneath the window.
    Engine::Image* overlay = style.MakeImage("Overlay", parent, nullptr, glm::vec4(glm::vec3(style.OverlayColor), 0.7f));
    overlay->rectTransform()->Stretch();
    overlay->SetRaycastTarget(true);
    Engine::Image* panel = style.MakeImage("Panel", overlay->rectTransform(), &style.Panel);
    panel->SetRaycastTarget(true);
    panel->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, size, {0.0f, 0.0f});
    Engine::Text* heading = Label(style, "Title", panel->rectTransform(), title, style.TitleFontSize, TextAnchor::MiddleLeft, true);
    heading->rectTransform()->SetPivot({0.5f, 1.0f});
    // The heading is 64 narrower than the panel, 32 on each side, and covers 16 to 80 below the
    // top. The journal's list starts at 92, which leaves 12 between them.
    heading->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-64.0f, 64.0f}, {0.0f, -16.0f});
    if (titleLabel) *titleLabel = heading;
    Engine::Button* close = MakeButton(style, "Close", panel->rectTransform(), "X");
    RectTransform* closeRect = close->gameObject()->GetComponent<RectTransform>();
    closeRect->SetPivot({1.0f, 1.0f});
    closeRect->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {56.0f, 56.0f}, {-14.0f, -14.0f});
    // The router pointer is captured by value and tested at the click, so a window built without a
    // router has a close button that does nothing. A router that is given must outlive the window.
    close->onClick.AddListener([router] {
        if (router) router->CloseUI();
    });
    // The panel is returned, not the overlay, so callers lay out their content relative to the
    // window itself.
    return panel->rectTransform();
}

// Makes one list row, used as the template behind QuestListUI's pool. The frame doubles as button
// graphic and selection highlight, so SetSelected tints the whole row.
QuestEntryUI* MakeEntry(const UIStyleData& style, RectTransform* parent) {
    Engine::Image* frame = style.MakeImage("QuestEntry", parent, &style.Slot);
    frame->gameObject()->SetActive(false);  // wired first; Init shows it
    frame->SetRaycastTarget(true);
    Height(frame->gameObject(), RowHeight);
    auto* button = frame->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(frame);
    auto* entry = frame->gameObject()->AddComponent<QuestEntryUI>();
    entry->_button = button;
    entry->_buttonImage = frame;
    entry->_selectedColor = style.AccentColor;
    // White leaves the slot sprite's own colours unchanged when the row is not selected.
    entry->_notSelectedColor = glm::vec4(1.0f);
    entry->_icon = Icon(style, "Status", frame->rectTransform(), "");
    entry->_icon->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 40.0f}, {32.0f, 0.0f});
    entry->_nameLabel = Label(style, "Name", frame->rectTransform(), "", style.SmallFontSize);
    // The name keeps clear of both icons. The status icon spans 12 to 52 from the left and the
    // name starts at 124 / 2 + 2 = 64; the track icon spans 12 to 48 from the right and the name
    // ends at 124 / 2 - 2 = 60.
    entry->_nameLabel->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-124.0f, 0.0f}, {2.0f, 0.0f});
    Engine::Image* track = Icon(style, "Tracked", frame->rectTransform(), "UI/Quests/track.png");
    track->rectTransform()->SetLayout({1.0f, 0.5f}, {1.0f, 0.5f}, {36.0f, 36.0f}, {-30.0f, 0.0f});
    // The object is stored rather than the image, because Mark and UpdateStatusView switch it on
    // and off as a whole.
    entry->_trackIcon = track->gameObject();
    entry->_newQuestSprite = QuestSprite("UI/Quests/new.png");
    entry->_activeQuestSprite = QuestSprite("UI/Quests/active.png");
    entry->_completedQuestSprite = QuestSprite("UI/Quests/done.png");
    entry->_newBackColor = NewColor;
    entry->_activeBackColor = ActiveColor;
    entry->_completedBackColor = DoneColor;
    return entry;
}

// Builds a header with a toggle, an items column and an empty label, stacked in one column. The
// group component then chooses between the last two, so a collapsed group shrinks to its header.
Quests::QuestListGroupUI* MakeGroup(const UIStyleData& style, RectTransform* list, QuestStatus status, const char* title) {
    RectTransform* group = Engine::CreateUIObject(std::string("Group ") + title, list);
    Column(group->gameObject(), Gap);
    Engine::Image* header = style.MakeImage("Header", group, &style.Button);
    header->SetRaycastTarget(true);
    Height(header->gameObject(), HeaderHeight);
    auto* toggle = header->gameObject()->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(header);
    Engine::Image* arrow = Icon(style, "Expanded", header->rectTransform(), "UI/Quests/open.png");
    arrow->rectTransform()->SetLayout({1.0f, 0.5f}, {1.0f, 0.5f}, {32.0f, 32.0f}, {-30.0f, 0.0f});
    // The arrow is the toggle's own state graphic, so no code in the group component has to switch
    // it.
    toggle->SetGraphic(arrow);
    Engine::Text* heading = Label(style, "Title", header->rectTransform(), "", style.BodyFontSize, TextAnchor::MiddleLeft, true);
    // The heading runs from 24 at the left to 56 from the right, while the arrow takes 14 to 46
    // from the right, leaving 10 between them.
    heading->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-80.0f, 0.0f}, {-16.0f, 0.0f});
    RectTransform* items = Engine::CreateUIObject("Items", group);
    Column(items->gameObject(), Gap);
    Engine::Text* empty = Label(style, "Empty", group, "Quests/journal.empty", style.SmallFontSize, TextAnchor::MiddleCenter);
    empty->SetColor(style.TextDimColor);
    Height(empty->gameObject(), RowHeight * 0.8f);
    auto* view = group->gameObject()->AddComponent<Quests::QuestListGroupUI>();
    view->Status = status;
    view->ItemsParent = items;
    view->_statusToggle = toggle;
    view->_titleLabel = heading;
    view->_emptyLabel = empty->gameObject();
    // QuestListGroupUI::Awake turns this into the header's text. It is assigned after
    // AddComponent, so the group has to be built under an inactive root, or Awake would run before
    // the title is there.
    view->_titleLocalized = Engine::LocalizedString::Parse(title);
    return view;
}

// Makes one objective row: type icon, item icon, name and count from left to right. The detail
// view creates these through its template as it needs them.
ObjectiveItemUI* MakeObjectiveRow(const UIStyleData& style, RectTransform* parent) {
    Engine::Image* frame = style.MakeImage("Objective", parent, &style.Slot, glm::vec4(1.0f, 1.0f, 1.0f, 0.6f));
    Height(frame->gameObject(), RowHeight);
    auto* row = frame->gameObject()->AddComponent<ObjectiveItemUI>();
    row->_objectiveTypeIcon = Icon(style, "Type", frame->rectTransform(), "");
    row->_objectiveTypeIcon->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 40.0f}, {32.0f, 0.0f});
    row->_itemIcon = Icon(style, "Item", frame->rectTransform(), "");
    row->_itemIcon->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {44.0f, 44.0f}, {82.0f, 0.0f});
    row->_nameLabel = Label(style, "Name", frame->rectTransform(), "", style.SmallFontSize);
    row->_nameLabel->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-250.0f, 0.0f}, {10.0f, 0.0f});
    // The count gets a box of its own, so it can be switched off as a unit without touching the
    // rest of the row.
    RectTransform* count = Box("Count", frame->rectTransform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {110.0f, 44.0f}, {-12.0f, 0.0f});
    row->_countHolder = count->gameObject();
    row->_countLabel = Label(style, "Text", count, "", style.SmallFontSize, TextAnchor::MiddleRight, true);
    row->_countLabel->rectTransform()->Stretch();
    row->_countLabel->SetColor(style.AccentColor);
    // A sprite rather than another image: the row has no separate check mark object, only this
    // picture to show in an existing icon.
    row->_checkIcon = QuestSprite("UI/Quests/done.png");
    return row;
}

// Makes one icon with its amount. The same width goes to the rect and to the layout element,
// because the row that holds it sizes its children from the preferred width.
QuestRewardItemUI* MakeRewardItem(const UIStyleData& style, RectTransform* parent, float width, bool oneLine = false) {
    RectTransform* box = Engine::CreateUIObject("Reward", parent);
    box->SetSizeDelta({width, 52.0f});
    auto* element = box->gameObject()->AddComponent<Engine::LayoutElement>();
    element->preferredWidth = width;
    element->preferredHeight = 52.0f;
    auto* item = box->gameObject()->AddComponent<QuestRewardItemUI>();
    item->_icon = Icon(style, "Icon", box, "");
    item->_icon->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {44.0f, 44.0f}, {24.0f, 0.0f});
    item->_label = Label(style, "Amount", box, "", style.SmallFontSize, TextAnchor::MiddleLeft, true);
    // One line where there is room: a long item name runs on rather than splitting its count off.
    item->_label->SetWrapping(!oneLine);
    // The label takes what the icon leaves: it starts at 56 / 2 + 28 = 56 and reaches the right
    // edge. An item 340 wide has 284 for text, and a coin item 120 wide has 64.
    item->_label->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-56.0f, 0.0f}, {28.0f, 0.0f});
    return item;
}

// itemWidth: an item's room; oneLine: its name and count never wrap (a wide panel).
QuestRewardUI* MakeReward(const UIStyleData& style, RectTransform* parent, int items, float itemWidth, bool oneLine) {
    // The row layout and the reward component both go on the parent passed in, so each reward
    // needs a box of its own.
    auto* row = parent->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    row->spacing = 12.0f;
    row->childControlWidth = true;
    row->childControlHeight = true;
    row->childForceExpandWidth = false;
    auto* reward = parent->gameObject()->AddComponent<QuestRewardUI>();
    reward->_coinSprite = QuestSprite("UI/Quests/coin.png");
    reward->_keySprite = QuestSprite("UI/Quests/key.png");
    // Coins and keys are created before the items, so they stand to the left of them in the row.
    reward->_coinRewardUi = MakeRewardItem(style, parent, 120.0f);
    reward->_keyRewardUi = MakeRewardItem(style, parent, 100.0f);
    // The number of item slots is fixed here: two in the quest detail, one on a status card.
    for (int i = 0; i < items; ++i) reward->_rewardUiItems.push_back(MakeRewardItem(style, parent, itemWidth, oneLine));
    return reward;
}

// The list of groups on the left, the detail on the right; shared by the journal and the character screen.
QuestListUI* MakeQuestList(const UIStyleData& style, RectTransform* parent, glm::vec2 listSize, glm::vec2 detailSize,
                           float top) {
    RectTransform* viewport = Box("QuestList", parent, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, listSize, {28.0f, top});
    viewport->gameObject()->AddComponent<Engine::RectMask2D>();
    // A faint backdrop that also takes pointer hits, so scrolling works over the gaps between rows
    // and not just on the rows themselves.
    Engine::Image* catcher = viewport->gameObject()->AddComponent<Engine::Image>();
    catcher->SetColor(glm::vec4(0.0f, 0.0f, 0.0f, 0.18f));
    catcher->SetRaycastTarget(true);
    RectTransform* content = Box("Content", viewport, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {-16.0f, 0.0f}, {0.0f, -8.0f});
    Column(content->gameObject(), 14.0f);
    // The content grows to the total height of its groups. Without the fitter it would keep the
    // zero height given above and the scroll view would have nothing to scroll.
    auto* fitter = content->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    fitter->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 40.0f;

    // The list component sits on the panel, not on the viewport, because it also drives the detail
    // box beside the list.
    auto* list = parent->gameObject()->AddComponent<QuestListUI>();
    list->_questList = content;
    // A braced list is evaluated left to right, so the groups are created, and therefore stacked,
    // in this order. Show fills them in the same order, so an active quest is the first choice
    // when no id matches.
    list->_questGroups = {MakeGroup(style, content, QuestStatus::Active, "Quests/group.active"),
                          MakeGroup(style, content, QuestStatus::Unknown, "Quests/group.new"),
                          MakeGroup(style, content, QuestStatus::Completed, "Quests/group.completed")};
    // Runs whenever the pool needs another entry, long after this function has returned; the
    // captured style reference must still be valid then.
    list->_questEntryUiTemplate = [&style](RectTransform* p) { return MakeEntry(style, p); };

    RectTransform* detail = Box("QuestDetail", parent, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, detailSize,
                                {28.0f + listSize.x + 24.0f, top});
    // QuestListUI::SetContentVisible switches this box, which hides description, objectives,
    // reward and buttons together when nothing is selected.
    list->_questContent = detail->gameObject();
    auto* view = detail->gameObject()->AddComponent<QuestViewUI>();
    // The detail starts 24 to the right of the list. In the journal that is 28 + 580 + 24 = 632,
    // and with a width of 900 it ends at 1532, leaving the same margin of 28 in the 1560 panel.
    const float w = detailSize.x;
    view->_description = Label(style, "Description", detail, "", style.BodyFontSize, TextAnchor::UpperLeft);
    view->_description->SetWrapping(true);
    view->_description->rectTransform()->SetPivot({0.0f, 1.0f});
    view->_description->rectTransform()->SetLayout({0.0f, 1.0f}, {0.0f, 1.0f}, {w, 150.0f}, {0.0f, 0.0f});
    Engine::Text* objectivesTitle = Label(style, "ObjectivesTitle", detail, "Quests/journal.objectives", style.BodyFontSize,
                                          TextAnchor::MiddleLeft, true);
    objectivesTitle->SetColor(style.AccentColor);
    objectivesTitle->rectTransform()->SetPivot({0.0f, 1.0f});
    objectivesTitle->rectTransform()->SetLayout({0.0f, 1.0f}, {0.0f, 1.0f}, {w, 44.0f}, {0.0f, -160.0f});
    // The top parts are placed downwards from the detail's top edge: description to 150, title
    // from 160 to 204, rows from 210. Four rows with their gaps end at 482.
    RectTransform* objectives = Box("Objectives", detail, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {w, 4 * (RowHeight + Gap)},
                                    {0.0f, -210.0f});
    Column(objectives->gameObject(), Gap);
    view->_objectivesParent = objectives;
    view->_objectiveItemUiTemplate = [&style](RectTransform* p) { return MakeObjectiveRow(style, p); };
    Engine::Text* rewardTitle = Label(style, "RewardTitle", detail, "Quests/journal.reward", style.BodyFontSize,
                                      TextAnchor::MiddleLeft, true);
    rewardTitle->SetColor(style.AccentColor);
    // From here on the parts hang from the bottom edge, so they keep their place when the detail's
    // height differs between the two screens: buttons up to 68, reward from 92 to 148, this title
    // from 150 to 194.
    rewardTitle->rectTransform()->SetPivot({0.0f, 0.0f});
    rewardTitle->rectTransform()->SetLayout({0.0f, 0.0f}, {0.0f, 0.0f}, {w, 44.0f}, {0.0f, 150.0f});
    RectTransform* reward = Box("Reward", detail, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {w, 56.0f}, {0.0f, 92.0f});
    view->_rewardUi = MakeReward(style, reward, 2, 340.0f, true);

    auto* status = detail->gameObject()->AddComponent<QuestStatusUI>();
    // MakeButton writes the frame and caption straight into the status component, which changes
    // them along with the selected quest.
    status->_statusBtn = MakeButton(style, "StatusButton", detail, "", &status->_statusBtnImage, &status->_statusLabel);
    RectTransform* statusRect = status->_statusBtn->gameObject()->GetComponent<RectTransform>();
    statusRect->SetPivot({0.0f, 0.0f});
    statusRect->SetLayout({0.0f, 0.0f}, {0.0f, 0.0f}, {260.0f, 68.0f}, {0.0f, 0.0f});
    Engine::Image* trackImage = nullptr;
    status->_trackBtn = MakeButton(style, "TrackButton", detail, "", &trackImage, &status->_trackLabel);
    RectTransform* trackRect = status->_trackBtn->gameObject()->GetComponent<RectTransform>();
    trackRect->SetPivot({0.0f, 0.0f});
    // The first button is 260 wide, so 284 leaves a gap of 24 between the two.
    trackRect->SetLayout({0.0f, 0.0f}, {0.0f, 0.0f}, {260.0f, 68.0f}, {284.0f, 0.0f});
    // Replaces the stretched caption layout so the text clears the pin: the pin spans 14 to 50
    // from the left and the caption starts at 56 / 2 + 24 = 52.
    status->_trackLabel->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-56.0f, 0.0f}, {24.0f, 0.0f});
    status->_trackBtnIcon = Icon(style, "Pin", trackImage->rectTransform(), "UI/Quests/track.png");
    status->_trackBtnIcon->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {36.0f, 36.0f}, {32.0f, 0.0f});
    status->_enabledTextColor = style.TextColor;
    status->_disabledTextColor = style.TextDimColor;
    list->_questViewUi = view;
    list->_questStatus = status;
    // Hidden until QuestListUI::SelectEntry gets an entry and turns it on.
    detail->gameObject()->SetActive(false);
    return list;
}

// Builds the journal with its content switched off and leaves it that way; the screen component
// receives the content object to show it later.
QuestListScreen* MakeJournal(const UIStyleData& style, GameStateSystem* router) {
    Engine::Canvas* canvas = style.MakeCanvas("QuestListScreen", JournalOrder);
    RectTransform* root = Engine::CreateUIObject("JournalContent", canvas->rectTransform(), false);
    root->Stretch();
    Engine::GameObject* content = root->gameObject();
    RectTransform* panel = Window(style, root, "Quests/journal.title", {1560.0f, 900.0f}, router);
    QuestListUI* list = MakeQuestList(style, panel, {580.0f, 790.0f}, {900.0f, 790.0f}, -92.0f);
    // The screen goes on the canvas object, above the content, so switching the content off does
    // not disable the component that has to switch it on again.
    auto* screen = canvas->gameObject()->AddComponent<QuestListScreen>();
    screen->_content = content;
    screen->_questListUi = list;
    screen->_events = GameHub::FindEvents();
    return screen;
}

// Builds the HUD part: the tracked objective, the tracked quest's name and the stack of status
// cards. Unlike the journal it is active as soon as it is built.
QuestTrackerUI* MakeTracker(const UIStyleData& style) {
    Engine::Canvas* canvas = style.MakeCanvas("QuestTracker", TrackerOrder);
    // Built while inactive, so every part wakes wired.
    RectTransform* root = Engine::CreateUIObject("Tracker", canvas->rectTransform(), false);
    root->Stretch();
    auto* tracker = root->gameObject()->AddComponent<QuestTrackerUI>();
    tracker->_events = GameHub::FindEvents();

    // The tracked objective on the right, below the sky's band, while a quest is tracked.
    Engine::Image* objectivePanel = style.MakeImage("TrackedObjective", root, &style.Panel);
    objectivePanel->rectTransform()->SetPivot({1.0f, 1.0f});
    // Measured down from the top right corner, the name takes 280 to 328, this panel 330 to 414,
    // and the cards start at 430, so the three do not overlap.
    objectivePanel->rectTransform()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {560.0f, 84.0f}, {-28.0f, -330.0f});
    auto* objective = objectivePanel->gameObject()->AddComponent<QuestObjectivePopupUI>();
    objective->_objectiveIcon = Icon(style, "Icon", objectivePanel->rectTransform(), "");
    objective->_objectiveIcon->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {52.0f, 52.0f}, {44.0f, 0.0f});
    objective->_objectiveNameLabel = Label(style, "Name", objectivePanel->rectTransform(), "", style.SmallFontSize);
    objective->_objectiveNameLabel->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-210.0f, 0.0f}, {-6.0f, 0.0f});
    objective->_countLabel = Label(style, "Count", objectivePanel->rectTransform(), "", style.BodyFontSize, TextAnchor::MiddleRight, true);
    objective->_countLabel->SetColor(style.AccentColor);
    objective->_countLabel->rectTransform()->SetPivot({1.0f, 0.5f});
    objective->_countLabel->rectTransform()->SetLayout({1.0f, 0.5f}, {1.0f, 0.5f}, {110.0f, 60.0f}, {-20.0f, 0.0f});
    // Starts hidden, since no objective is known at this point.
    objectivePanel->gameObject()->SetActive(false);
    tracker->_questObjectiveUi = objective;

    // The tracked quest's name, shown for a while after each change.
    Engine::Text* name = Label(style, "TrackedQuest", root, "", style.BodyFontSize, TextAnchor::MiddleRight, true);
    name->rectTransform()->SetPivot({1.0f, 1.0f});
    name->rectTransform()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {700.0f, 48.0f}, {-32.0f, -280.0f});
    auto* nameGroup = name->gameObject()->AddComponent<Engine::CanvasGroup>();
    // Fully transparent rather than inactive, so the fade effect on the same object can bring it
    // in.
    nameGroup->SetAlpha(0.0f);
    auto* nameFade = name->gameObject()->AddComponent<Effects::FadeInOutEffectUI>();
    nameFade->_canvasGroup = nameGroup;
    nameFade->_popInDuration = 0.5f;
    nameFade->_popOutDuration = 1.0f;
    tracker->_markedQuestNameLabel = name;
    tracker->_markedQuestPopup = nameFade;

    // Status cards pile up under the objective.
    RectTransform* cards = Box("StatusCards", root, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {560.0f, 480.0f}, {-28.0f, -430.0f});
    // The box is 480 high and a card 150, so three cards with two gaps of 12 take 474 and fit.
    Column(cards->gameObject(), 12.0f);
    tracker->_parent = cards;
    // Makes a status card each time the tracker asks for one. Like the other templates it keeps a
    // reference to style, not a copy.
    tracker->_questPopupUiTemplate = [&style](RectTransform* parent) {
        Engine::Image* card = style.MakeImage("QuestStatusCard", parent, &style.Panel);
        card->gameObject()->SetActive(false);  // Show wakes it wired
        card->SetRaycastTarget(true);
        Height(card->gameObject(), 150.0f);
        auto* group = card->gameObject()->AddComponent<Engine::CanvasGroup>();
        auto* fade = card->gameObject()->AddComponent<Effects::FadeInOutEffectUI>();
        // The fade and the popup get the same canvas group, so both act on the one alpha of the
        // card.
        fade->_canvasGroup = group;
        auto* button = card->gameObject()->AddComponent<Engine::Button>();
        button->SetTargetGraphic(card);
        RectTransform* r = card->rectTransform();
        auto* popup = card->gameObject()->AddComponent<Quests::QuestStatusPopupUI>();
        popup->_canvasGroup = group;
        popup->_popEffect = fade;
        // The whole card is the button: its graphic is the card's background, which is why that
        // image takes pointer hits.
        popup->_openQuestBtn = button;
        popup->_questStatusIcon = Icon(style, "StatusIcon", r, "");
        popup->_questStatusIcon->rectTransform()->SetLayout({0.0f, 1.0f}, {0.0f, 1.0f}, {44.0f, 44.0f}, {40.0f, -38.0f});
        popup->_statusLabel = Label(style, "Status", r, "", style.SmallFontSize, TextAnchor::MiddleLeft);
        popup->_statusLabel->SetColor(style.TextDimColor);
        popup->_statusLabel->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-96.0f, 40.0f}, {30.0f, -38.0f});
        popup->_questNameLabel = Label(style, "Name", r, "", style.BodyFontSize, TextAnchor::MiddleLeft, true);
        popup->_questNameLabel->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-48.0f, 44.0f}, {0.0f, -80.0f});
        RectTransform* reward = Box("Reward", r, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {-40.0f, 52.0f}, {0.0f, 8.0f});
        // The reward has 560 - 40 = 520 of width. Coins 120, keys 100, one item of 250 and two
        // gaps of 12 add up to 494, so a second item of this width would not fit.
        popup->_rewardUi = MakeReward(style, reward, 1, 250.0f, false);
        popup->_newStatusSprite = QuestSprite("UI/Quests/new.png");
        popup->_activeStatusSprite = QuestSprite("UI/Quests/active.png");
        popup->_completedStatusSprite = QuestSprite("UI/Quests/done.png");
        return popup;
    };
    // Only now are the tracker's fields all set, so waking it earlier would let it start without
    // its events or template.
    root->gameObject()->SetActive(true);
    return tracker;
}

// Builds the marker layer. QuestMarkingUI lives on a holder beside the markers' parent, because
// RemoveMarkers switches that parent off and the component must go on listening for the next
// marks.
QuestMarkingUI* MakeMarkers(const UIStyleData& style) {
    Engine::Canvas* canvas = style.MakeCanvas("QuestMarkers", MarkersOrder);
    RectTransform* parent = Engine::CreateUIObject("Markers", canvas->rectTransform());
    parent->Stretch();
    // Created inactive: QuestMarkingUI::Awake fills its pool through the template, and OnEnable
    // subscribes through _events, so both must be set first.
    Engine::GameObject* holder = Engine::GameObject::Create("QuestMarking", &canvas->transform(), false);
    auto* marking = holder->AddComponent<QuestMarkingUI>();
    marking->_markersParent = parent;
    marking->_events = GameHub::FindEvents();
    marking->_markerTemplate = [&style](RectTransform* p) {
        RectTransform* box = Engine::CreateUIObject("Marker", p);
        // Each marker gets a box covering the whole parent, which puts its lower left corner at
        // the screen's. QuestMarkerUI::LateUpdate counts on that when it uses the screen point as
        // an anchored position.
        box->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        Engine::Image* marker = style.MakeImage("Pin", box, nullptr, style.AccentColor);
        marker->SetSprite(QuestSprite("UI/Quests/marker.png"));
        marker->rectTransform()->SetLayout({0.0f, 0.0f}, {0.0f, 0.0f}, {64.0f, 80.0f}, {0.0f, 0.0f});
        // The pivot is at the middle of the bottom edge, so the pin's foot, not its centre, lands
        // on the target's point.
        marker->rectTransform()->SetPivot({0.5f, 0.0f});
        Engine::Image* icon = style.MakeImage("Icon", marker->rectTransform(), nullptr);
        icon->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {40.0f, 40.0f}, {0.0f, -30.0f});
        // The component goes on the box and not on the pin, so hiding the pin's image leaves
        // LateUpdate running. Its Awake uses neither image, so assigning them afterwards is fine.
        auto* ui = box->gameObject()->AddComponent<QuestMarkerUI>();
        ui->_marker = marker;
        ui->_icon = icon;
        return ui;
    };
    // Wakes the component with everything wired; its first markers are made at this point.
    holder->SetActive(true);
    return marking;
}

// Builds the window for choosing a period of the day, four buttons in a row. It is hidden by
// disabling the canvas, not by deactivating its content as in the journal.
DayPeriodScreen* MakeDayPeriod(const UIStyleData& style, GameStateSystem* router) {
    Engine::Canvas* canvas = style.MakeCanvas("DayPeriodScreen", JournalOrder);
    RectTransform* root = Engine::CreateUIObject("DayPeriodContent", canvas->rectTransform(), false);
    root->Stretch();
    RectTransform* panel = Window(style, root, "Quests/period.title", {1100.0f, 420.0f}, router);
    RectTransform* row = Box("Periods", panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {1020.0f, 240.0f}, {0.0f, 40.0f});
    auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    // Four buttons share 1020 with three gaps of 20, which leaves 240 for each when divided
    // evenly.
    layout->spacing = 20.0f;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    auto* picker = row->gameObject()->AddComponent<Things::DayPeriodSetUI>();
    // Pairs text and icon with the address of the picker's button field, so the loop below can
    // build the button and store it in the right place. A new period needs a row here and a field
    // in the picker.
    const struct {
        const char* text;
        const char* icon;
        Engine::Button** button;
    } periods[] = {{"Quests/period.morning", "UI/Quests/morning.png", &picker->_morningButton},
                   {"Quests/period.noon", "UI/Quests/noon.png", &picker->_noonButton},
                   {"Quests/period.evening", "UI/Quests/evening.png", &picker->_eveningButton},
                   {"Quests/period.night", "UI/Quests/night.png", &picker->_nightButton}};
    for (const auto& p : periods) {
        Engine::Text* caption = nullptr;
        *p.button = MakeButton(style, p.text, row, p.text, nullptr, &caption);
        RectTransform* rect = (*p.button)->gameObject()->GetComponent<RectTransform>();
        // The caption becomes a strip from 10 to 70 above the button's bottom. The icon hangs from
        // the top between 25 and 135, so in a button 240 high there are 35 between them.
        caption->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 60.0f}, {0.0f, 40.0f});
        Engine::Image* icon = Icon(style, "Icon", rect, p.icon);
        icon->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {110.0f, 110.0f}, {0.0f, -80.0f});
    }
    auto* screen = root->gameObject()->AddComponent<DayPeriodScreen>();
    screen->_canvas = canvas;
    screen->_dayPeriodSetUi = picker;
    screen->_router = router;
    // The canvas is disabled before the content is activated, so the components can wake without
    // the window showing for a moment.
    canvas->SetEnabled(false);
    root->gameObject()->SetActive(true);
    return screen;
}

// Builds the character window: portrait and story on top, the shared quest list below. As in the
// journal, the content stays inactive and the screen component sits on the canvas.
NpcScreen* MakeCharacterScreen(const UIStyleData& style, GameStateSystem* router) {
    Engine::Canvas* canvas = style.MakeCanvas("NpcScreen", JournalOrder);
    RectTransform* root = Engine::CreateUIObject("CharacterContent", canvas->rectTransform(), false);
    root->Stretch();
    Engine::GameObject* content = root->gameObject();
    Engine::Text* name = nullptr;
    // The heading's label comes back through name, because this window's title is the character's
    // name, which the screen fills in itself.
    RectTransform* panel = Window(style, root, "", {1600.0f, 920.0f}, router, &name);
    auto* screen = canvas->gameObject()->AddComponent<NpcScreen>();
    screen->_content = content;
    screen->_events = GameHub::FindEvents();
    screen->_npcName = name;
    screen->_npcRole = Label(style, "Role", panel, "", style.SmallFontSize, TextAnchor::MiddleRight);
    screen->_npcRole->SetColor(style.TextDimColor);
    screen->_npcRole->rectTransform()->SetPivot({1.0f, 1.0f});
    // The role ends 90 from the right edge. The close button reaches 14 + 56 = 70, so they stay 20
    // apart.
    screen->_npcRole->rectTransform()->SetLayout({1.0f, 1.0f}, {1.0f, 1.0f}, {600.0f, 48.0f}, {-90.0f, -20.0f});
    // The portrait in a framed slot beside the story.
    Engine::Image* frame = style.MakeImage("PortraitFrame", panel, &style.Slot);
    frame->rectTransform()->SetPivot({0.0f, 1.0f});
    frame->rectTransform()->SetLayout({0.0f, 1.0f}, {0.0f, 1.0f}, {230.0f, 230.0f}, {30.0f, -90.0f});
    screen->_portrait = Icon(style, "Portrait", frame->rectTransform(), "");
    // Centred in the 230 frame, a portrait of 206 leaves a border of 12 all round.
    screen->_portrait->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {206.0f, 206.0f}, {0.0f, 0.0f});
    screen->_description = Label(style, "Story", panel, "", style.SmallFontSize, TextAnchor::UpperLeft);
    screen->_description->SetWrapping(true);
    screen->_description->rectTransform()->SetPivot({0.0f, 1.0f});
    // The portrait frame ends at 30 + 230 = 260 and the story starts at 280. With a width of 1290
    // it ends at 1570, matching the left margin of 30 in the 1600 panel.
    screen->_description->rectTransform()->SetLayout({0.0f, 1.0f}, {0.0f, 1.0f}, {1290.0f, 230.0f}, {280.0f, -90.0f});
    // Portrait and story end 90 + 230 = 320 below the top, so starting the list at 330 leaves 10
    // between them.
    screen->_questListUI = MakeQuestList(style, panel, {560.0f, 560.0f}, {960.0f, 560.0f}, -330.0f);
    return screen;
}

}  // namespace

// Builds the five parts and connects them to the game. The quest system, the router and the
// controller are stored as plain pointers where they are used, so they must outlive the screens.
QuestScreens CreateQuestScreens(Game::Quests::GameQuestSystem* questSystem, GameStateSystem* router,
                                GameUIController* controller) {
    // This reference is carried into the entry, objective, card and marker templates, so the
    // object behind it has to stay alive as long as any of them can be called.
    const UIStyleData& style = UIStyleData::Current();
    QuestScreens out;
    out.Markers = MakeMarkers(style);
    out.Tracker = MakeTracker(style);
    out.Journal = MakeJournal(style, router);
    out.DayPeriod = MakeDayPeriod(style, router);
    out.Character = MakeCharacterScreen(style, router);
    // Only the journal and the character screen hold a quest list, so just these two are given the
    // quest system.
    out.Journal->Init(questSystem);
    out.Character->Init(questSystem);
    // The controller is optional; without one the screens are still built and the caller reaches
    // them through the result.
    if (controller) {
        controller->_questListScreen = out.Journal;
        controller->_dayPeriodScreen = out.DayPeriod;
        controller->_npcScreen = out.Character;
    }
    return out;
}

}  // namespace Tolvarin::Game::UI
