/*
 * Builds the main menu, settings and pause screens in code and hands each screen component the
 * widgets it drives. Small helpers make styled labels, buttons, sliders and columns; the Make
 * functions combine them into the creative slot browser; the Create functions assemble whole
 * canvases. Looks come from UIStyleData and named places from MenuLayoutData, so both must be
 * available before a builder runs. Screen components are added to an inactive object, given their
 * references, and only then activated. What a button or slider does is left to those components,
 * as no click handler is attached here.
 */
#include "App/MenuScreens.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Worlds/CreativeWorldStateSystem.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/GameHubData.h"
#include "Scripts/Game/Menus/MainMenuController.h"
#include "Scripts/Game/UI/Menus/CreativeModeMenuUI.h"
#include "Scripts/Game/UI/Menus/LanguageSelector.h"
#include "Scripts/Game/UI/Menus/MainMenuScreen.h"
#include "Scripts/Game/UI/Menus/MenuLayoutData.h"
#include "Scripts/Game/UI/Menus/PauseScreen.h"
#include "Scripts/Game/UI/Menus/QualitySettingsUI.h"
#include "Scripts/Game/UI/Menus/SaveSlotCreateUI.h"
#include "Scripts/Game/UI/Menus/SaveSlotItemUI.h"
#include "Scripts/Game/UI/Menus/SaveSlotViewUI.h"
#include "Scripts/Game/UI/Menus/SensivitySettingUI.h"
#include "Scripts/Game/UI/Menus/SettingsScreen.h"
#include "Scripts/Game/UI/Menus/VolumeSettingsUI.h"
#include "Scripts/Game/UI/UIStyleData.h"
#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::App {

namespace {

using Engine::RectTransform;
using Engine::TextAnchor;
using Game::UI::MenuLayoutData;
using Game::UI::UIStyleData;

// Above the HUD and the item screens, below the drag canvas and the full-screen effects.
constexpr int MenuOrder = 100, PauseOrder = 600, SettingsOrder = 650;

// Null when the component's object has no RectTransform. Callers dereference the result at once,
// so pass only components on UI objects.
RectTransform* RectOf(Engine::Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }

// Each Create function calls this first, since any of them may bring up the first UI of the run.
// An existing event system is kept, so repeated calls add nothing while one is current.
void EnsureEventSystem() {
    if (!Engine::EventSystem::current()) Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
}

// A label; a "menus." key keeps it in the selected language.
Engine::Text* Label(const std::string& name, RectTransform* parent, const std::string& text, float size,
                    TextAnchor align = TextAnchor::MiddleCenter, bool bold = false) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Text* label = style.MakeLabel(name, parent, size, bold);
    label->SetAlignment(align);
    // rfind with position 0 can match only at the start, so this is a prefix test. "menus.yes"
    // becomes a lookup in the Menus table with the whole key, prefix included, while "X" or an
    // empty string is set as plain text.
    if (text.rfind("menus.", 0) == 0) {
        auto* localized = label->gameObject()->AddComponent<Engine::LocalizedText>();
        localized->_label = label;
        localized->SetString(Engine::LocalizedString("Menus", text));
    } else {
        label->SetText(text);
    }
    return label;
}

// A full-screen dimmed layer that takes every click outside the panel it holds.
RectTransform* Modal(const std::string& name, RectTransform* parent) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Image* dim = style.MakeImage(name, parent, nullptr, glm::vec4(glm::vec3(style.OverlayColor), 0.6f));
    dim->rectTransform()->Stretch();
    dim->SetRaycastTarget(true);
    return dim->rectTransform();
}

Engine::Image* Panel(const std::string& name, RectTransform* parent, const char* layout) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Image* panel = style.MakeImage(name, parent, &style.Panel);
    panel->SetRaycastTarget(true);
    if (layout) MenuLayoutData::Current().Place(panel->rectTransform(), layout);
    return panel;
}

Engine::Button* Button(const std::string& name, RectTransform* parent, const std::string& text, float fontSize = 0.0f) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Image* frame = style.MakeImage(name, parent, &style.Button);
    frame->SetRaycastTarget(true);
    auto* button = frame->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(frame);
    style.ApplySlotStates(button->colors());
    // A size of 0 or less means the style's body size. The label is stretched over the frame, so
    // the text stays centred whatever size the button is given later.
    Label("Text", frame->rectTransform(), text, fontSize > 0.0f ? fontSize : style.BodyFontSize, TextAnchor::MiddleCenter, true)
        ->rectTransform()
        ->Stretch();
    return button;
}

// A button at a fixed place inside its parent: anchored at anchor, its pivot there too.
Engine::Button* PlacedButton(const std::string& name, RectTransform* parent, const std::string& text, glm::vec2 anchor,
                             glm::vec2 size, glm::vec2 position, float fontSize = 0.0f) {
    Engine::Button* button = Button(name, parent, text, fontSize);
    // With the pivot on the anchor, position is the gap between matching points of button and
    // parent. For the close button, {1, 1} with {-18, -18} puts its top right corner 18 units in
    // from the parent's top right corner.
    RectOf(button)->SetPivot(anchor);
    RectOf(button)->SetLayout(anchor, anchor, size, position);
    return button;
}

Engine::Button* CloseButton(const std::string& name, RectTransform* parent) {
    return PlacedButton(name, parent, "X", {1.0f, 1.0f}, {64.0f, 64.0f}, {-18.0f, -18.0f});
}

// A column of buttons filling its rectangle from the top.
RectTransform* Column(const std::string& name, RectTransform* parent, const char* layout) {
    // The group sets the size of its children and does not stretch them into spare height, so a
    // row states its height through a LayoutElement.
    RectTransform* column = Engine::CreateUIObject(name, parent);
    MenuLayoutData::Current().Place(column, layout);
    auto* group = column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->spacing = MenuLayoutData::Current().ButtonSpacing;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    return column;
}

// The column has to carry a layout group, as one from Column does, because that is what reads the
// LayoutElement. Minimum and preferred height are equal so that a crowded column does not squeeze
// the button.
Engine::Button* ColumnButton(const std::string& name, RectTransform* column, const std::string& text) {
    Engine::Button* button = Button(name, column, text);
    auto* element = button->gameObject()->AddComponent<Engine::LayoutElement>();
    element->preferredHeight = element->minHeight = MenuLayoutData::Current().ButtonHeight;
    return button;
}

Engine::Text* Title(RectTransform* parent, const std::string& text) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Text* title = Label("Title", parent, text, style.TitleFontSize, TextAnchor::MiddleLeft, true);
    title->rectTransform()->SetPivot({0.0f, 1.0f});
    // Anchored across the parent's top edge, where a negative width is taken off the parent's. In
    // a panel 1000 wide the title runs from 40 to 880, which leaves room for a close button
    // covering 918 to 982.
    title->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-160.0f, 64.0f}, {40.0f, -22.0f});
    title->SetColor(style.AccentColor);
    return title;
}

// A labelled slider row: caption on the left, the bar with its fill and handle on the right.
Engine::Slider* SliderRow(const std::string& name, RectTransform* column, const std::string& caption) {
    const UIStyleData& style = UIStyleData::Current();
    // The row only reserves space in the column; the bar inside it holds the Slider component. The
    // caption takes the left 42 percent and the bar starts at 45 percent, leaving a gap of 3
    // percent.
    RectTransform* row = Engine::CreateUIObject(name + "Row", column);
    auto* element = row->gameObject()->AddComponent<Engine::LayoutElement>();
    element->preferredHeight = element->minHeight = MenuLayoutData::Current().ButtonHeight;
    Engine::Text* text = Label("Caption", row, caption, style.BodyFontSize, TextAnchor::MiddleLeft);
    text->rectTransform()->SetPivot({0.0f, 0.5f});
    text->rectTransform()->SetLayout({0.0f, 0.0f}, {0.42f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Engine::Image* back = style.MakeImage(name, row, &style.BarBack);
    back->SetRaycastTarget(true);
    back->rectTransform()->SetPivot({1.0f, 0.5f});
    back->rectTransform()->SetLayout({0.45f, 0.5f}, {1.0f, 0.5f}, {0.0f, 30.0f}, {0.0f, 0.0f});
    RectTransform* fillArea = Engine::CreateUIObject("FillArea", back->rectTransform());
    fillArea->Stretch();
    Engine::Image* fill = style.MakeImage("Fill", fillArea, &style.BarFill, style.AccentColor);
    // The slider moves the anchors: the fill spans them, the handle stands out of the bar a little.
    fill->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -8.0f}, {0.0f, 0.0f});
    Engine::Image* handle = style.MakeImage("Handle", back->rectTransform(), &style.Button);
    // Size is added to the span of the anchors: on the 30 high bar the fill is 30 - 8 = 22 high
    // and the handle 30 + 26 = 56. The handle's horizontal anchors coincide, so its width stays
    // 34.
    handle->rectTransform()->SetLayout({0.0f, 0.0f}, {0.0f, 1.0f}, {34.0f, 26.0f}, {0.0f, 0.0f});
    // The slider sits on the bar's background, which is the raycast target, so a press on the bar
    // reaches it and not just one on the handle.
    auto* slider = back->gameObject()->AddComponent<Engine::Slider>();
    slider->SetTargetGraphic(handle);
    style.ApplySlotStates(slider->colors());
    slider->SetFillRect(fill->rectTransform());
    slider->SetHandleRect(handle->rectTransform());
    return slider;
}

Engine::Dropdown* Dropdown(const std::string& name, RectTransform* parent) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Image* frame = style.MakeImage(name, parent, &style.Slot);
    frame->SetRaycastTarget(true);
    auto* dropdown = frame->gameObject()->AddComponent<Engine::Dropdown>();
    dropdown->SetTargetGraphic(frame);
    style.ApplySlotStates(dropdown->colors());
    Engine::Text* caption = Label("Caption", frame->rectTransform(), "", style.BodyFontSize, TextAnchor::MiddleLeft);
    caption->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-40.0f, 0.0f}, {0.0f, 0.0f});
    dropdown->SetCaptionText(caption);
    Engine::Text* arrow = Label("Arrow", frame->rectTransform(), "\u25BC", style.SmallFontSize, TextAnchor::MiddleRight);
    arrow->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-32.0f, 0.0f}, {0.0f, 0.0f});
    arrow->SetColor(style.TextDimColor);
    dropdown->itemHeight = 52.0f;
    dropdown->listColor = glm::vec4(glm::vec3(style.OverlayColor), 0.96f);
    dropdown->itemTextColor = style.TextColor;
    return dropdown;
}

// --------------------------------------------------------------- slot browser

Game::MainMenu::SaveSlotItemUI* MakeSlotRow(RectTransform* parent) {
    // The browser reaches this through the lambda in _saveSlotItemTemplate, so it can run many
    // times and after the menu was built. Both labels start empty, for the holder of the row to
    // fill.
    const UIStyleData& style = UIStyleData::Current();
    const MenuLayoutData& layout = MenuLayoutData::Current();
    Engine::Image* frame = style.MakeImage("SlotRow", parent, &style.Slot);
    frame->SetRaycastTarget(true);
    auto* element = frame->gameObject()->AddComponent<Engine::LayoutElement>();
    element->preferredHeight = element->minHeight = layout.RowHeight;
    auto* button = frame->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(frame);
    style.ApplySlotStates(button->colors());
    Engine::Text* name = Label("Name", frame->rectTransform(), "", style.BodyFontSize, TextAnchor::MiddleLeft, true);
    name->rectTransform()->SetLayout({0.0f, 0.0f}, {0.6f, 1.0f}, {-24.0f, 0.0f}, {12.0f, 0.0f});
    Engine::Text* played = Label("LastPlayed", frame->rectTransform(), "", style.SmallFontSize, TextAnchor::MiddleRight);
    played->rectTransform()->SetLayout({0.6f, 0.0f}, {1.0f, 1.0f}, {-24.0f, 0.0f}, {-12.0f, 0.0f});
    played->SetColor(style.TextDimColor);
    // Wired while inactive: the components wake with their references in place.
    frame->gameObject()->SetActive(false);
    auto* row = frame->gameObject()->AddComponent<Game::MainMenu::SaveSlotItemUI>();
    row->_selectButton = button;
    row->_nameLabel = name;
    row->_lastPlayedLabel = played;
    frame->gameObject()->SetActive(true);
    return row;
}

// Builds the detail panel of an existing world and returns it still inactive, so showing it is up
// to the holder of the pointer. It uses the same SlotDetail place as the creation form, so the two
// lie on top of each other if both are shown.
Game::MainMenu::SaveSlotViewUI* MakeSlotView(RectTransform* parent) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Image* panel = Panel("WorldView", parent, "SlotDetail");
    Engine::GameObject* object = panel->gameObject();
    object->SetActive(false);
    auto* view = object->AddComponent<Game::MainMenu::SaveSlotViewUI>();
    RectTransform* root = panel->rectTransform();
    view->_nameLabel = Label("WorldName", root, "", style.TitleFontSize, TextAnchor::MiddleCenter, true);
    view->_nameLabel->rectTransform()->SetPivot({0.5f, 1.0f});
    view->_nameLabel->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-120.0f, 70.0f}, {0.0f, -24.0f});
    view->_backImage = style.MakeImage("BiomePicture", root, nullptr);
    view->_backImage->SetPreserveAspect(true);
    view->_backImage->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {220.0f, 220.0f}, {0.0f, -230.0f});
    view->_biomeLabel = Label("BiomeName", root, "", style.BodyFontSize);
    view->_biomeLabel->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, 50.0f}, {0.0f, -370.0f});
    view->_biomeLabel->SetColor(style.TextDimColor);
    view->_closeButton = CloseButton("WorldViewClose", root);
    // Both buttons are measured from the bottom edge: delete covers 44 to 114 and play 140 to 224,
    // which leaves a gap of 26.
    view->_playButton = PlacedButton("PlayWorldButton", root, "menus.slot.play", {0.5f, 0.0f}, {400.0f, 84.0f}, {0.0f, 140.0f});
    view->_deleteButton = PlacedButton("DeleteWorldButton", root, "menus.slot.delete", {0.5f, 0.0f}, {400.0f, 70.0f}, {0.0f, 44.0f});

    // The confirmation covers the view's buttons.
    Engine::Image* confirm = style.MakeImage("DeleteConfirm", root, &style.Panel);
    confirm->SetRaycastTarget(true);
    confirm->rectTransform()->SetPivot({0.5f, 0.0f});
    // The panel is 250 high and starts 16 above the bottom, so it reaches 266, past the play
    // button's top at 224. As a raycast target it also takes the clicks meant for them. A button
    // moved above 266 would stay usable during the question.
    confirm->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {-32.0f, 250.0f}, {0.0f, 16.0f});
    Label("Question", confirm->rectTransform(), "menus.slot.deleteQuestion", style.BodyFontSize)
        ->rectTransform()
        ->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-32.0f, 100.0f}, {0.0f, -60.0f});
    // Yes and no are 240 wide and set 30 in from opposite edges, so the confirmation must be at
    // least 540 wide to keep them apart. It is 32 narrower than the detail panel, which therefore
    // needs 572.
    view->_yesDeleteButton =
        PlacedButton("YesDeleteButton", confirm->rectTransform(), "menus.yes", {0.0f, 0.0f}, {240.0f, 80.0f}, {30.0f, 24.0f});
    view->_noDeleteButton =
        PlacedButton("NoDeleteButton", confirm->rectTransform(), "menus.no", {1.0f, 0.0f}, {240.0f, 80.0f}, {-30.0f, 24.0f});
    view->_deletePanel = confirm->gameObject();
    return view;
}

// Builds the form for a new creative world, inactive on return like the slot view. biomes is null
// when MakeSlotBrowser finds no hub or no creative settings, and the form is still built then.
Game::MainMenu::SaveSlotCreateUI* MakeCreateForm(RectTransform* parent, const Core::Worlds::Data::AllBiomesData* biomes) {
    const UIStyleData& style = UIStyleData::Current();
    Engine::Image* panel = Panel("NewWorld", parent, "SlotDetail");
    Engine::GameObject* object = panel->gameObject();
    object->SetActive(false);
    auto* form = object->AddComponent<Game::MainMenu::SaveSlotCreateUI>();
    RectTransform* root = panel->rectTransform();
    form->_allBiomes = biomes;
    Label("Heading", root, "menus.create.title", style.TitleFontSize, TextAnchor::MiddleCenter, true)
        ->rectTransform()
        ->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-120.0f, 70.0f}, {0.0f, -58.0f});
    form->_closeButton = CloseButton("NewWorldClose", root);

    Label("NameCaption", root, "menus.create.name", style.SmallFontSize, TextAnchor::MiddleLeft)
        ->rectTransform()
        ->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 40.0f}, {0.0f, -130.0f});
    Engine::Image* field = style.MakeImage("WorldNameInput", root, &style.Slot);
    field->SetRaycastTarget(true);
    field->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 70.0f}, {0.0f, -185.0f});
    auto* input = field->gameObject()->AddComponent<Engine::InputField>();
    input->SetTargetGraphic(field);
    style.ApplySlotStates(input->colors());
    Engine::Text* typed = Label("Text", field->rectTransform(), "", style.BodyFontSize, TextAnchor::MiddleLeft);
    typed->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {-32.0f, 0.0f}, {0.0f, 0.0f});
    // The typed name is shown as written, never as markup.
    typed->SetRichText(false);
    input->SetTextComponent(typed);
    form->_nameInput = input;

    Label("BiomeCaption", root, "menus.create.biome", style.SmallFontSize, TextAnchor::MiddleLeft)
        ->rectTransform()
        ->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 40.0f}, {0.0f, -250.0f});
    form->_biomeDropdown = Dropdown("BiomeDropdown", root);
    RectOf(form->_biomeDropdown)->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 70.0f}, {0.0f, -305.0f});
    form->_backImage = style.MakeImage("BiomePicture", root, nullptr);
    form->_backImage->SetPreserveAspect(true);
    form->_backImage->rectTransform()->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {170.0f, 170.0f}, {0.0f, -445.0f});

    // The message has its own parent object, so _errorPanel can be shown or hidden as a unit while
    // _errorLabel only carries the text. Wrapping lets a long message use the height of 70 instead
    // of running on in one line.
    Engine::GameObject* error = Engine::CreateUIObject("Error", root)->gameObject();
    error->GetComponent<RectTransform>()->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {-40.0f, 70.0f}, {0.0f, 140.0f});
    form->_errorLabel = Label("ErrorText", error->GetComponent<RectTransform>(), "", style.SmallFontSize);
    form->_errorLabel->rectTransform()->Stretch();
    form->_errorLabel->SetColor(style.HealthColor);
    form->_errorLabel->SetWrapping(true);
    form->_errorPanel = error;
    form->_playButton = PlacedButton("CreateWorldButton", root, "menus.create.play", {0.5f, 0.0f}, {400.0f, 84.0f}, {0.0f, 40.0f});
    return form;
}

Game::MainMenu::CreativeModeMenuUI* MakeSlotBrowser(RectTransform* parent) {
    const UIStyleData& style = UIStyleData::Current();
    const MenuLayoutData& layout = MenuLayoutData::Current();
    Game::GameHub* hub = Game::GameHub::One();
    // Without a hub the browser is still built, with null world state, settings and biomes, so
    // assembling the main menu does not depend on the hub.
    const Core::Worlds::Data::WorldSettingsData* creative = hub ? hub->CreativeWorldSettings() : nullptr;

    RectTransform* modal = Modal("CreativeMenu", parent);
    Engine::Image* panel = Panel("CreativePanel", modal, "CreativePanel");
    RectTransform* root = panel->rectTransform();
    // Switched off before the browser component is added, so it cannot wake until the fields below
    // are set. The slot view and the creation form are children with their own flags, and stay off
    // when this object is switched on again.
    modal->gameObject()->SetActive(false);
    auto* browser = modal->gameObject()->AddComponent<Game::MainMenu::CreativeModeMenuUI>();
    browser->_worldState = hub ? hub->CreativeWorldState() : nullptr;
    browser->_worldSettings = creative;
    Title(root, "menus.creative.title");
    browser->_slotsCountLabel = Label("SlotsCount", root, "", style.BodyFontSize, TextAnchor::MiddleRight);
    layout.Place(browser->_slotsCountLabel->rectTransform(), "SlotCount");
    browser->_closeCreativeMenuButton = CloseButton("CreativeMenuClose", root);
    browser->_addCreativeWorldButton = Button("AddWorldButton", root, "menus.creative.add");
    layout.Place(RectOf(browser->_addCreativeWorldButton), "AddWorld");

    RectTransform* list = Engine::CreateUIObject("SlotList", root);
    layout.Place(list, "SlotList");
    auto* column = list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    // Same arrangement as Column, but with a fixed spacing of 8 in place of ButtonSpacing. No
    // scrolling is set up here, so the height of SlotList limits what fits: eight rows 72 high
    // need 8 * 72 + 7 * 8 = 632.
    column->spacing = 8.0f;
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;
    column->childForceExpandHeight = false;
    browser->_saveSlotsParent = list;
    // The lambda captures nothing, so the browser can keep and call it after this function's
    // locals are gone.
    browser->_saveSlotItemTemplate = [](RectTransform* into) { return MakeSlotRow(into); };
    browser->_viewUI = MakeSlotView(root);
    browser->_createUI = MakeCreateForm(root, creative ? creative->AllBiomes() : nullptr);
    // This sets only the modal's own flag: CreateMainMenuScreen still holds the canvas above it
    // inactive, so nothing is live until that canvas is switched on.
    modal->gameObject()->SetActive(true);
    return browser;
}

}  // namespace

// --------------------------------------------------------------- settings

Game::UI::SettingsScreen* CreateSettingsScreen() {
    // Each call builds a separate canvas, so the main menu and the pause screen get one each. Its
    // order of 650 places it above both the pause screen at 600 and the menu at 100, and the
    // stretched dim layer keeps clicks from the screen below.
    EnsureEventSystem();
    const UIStyleData& style = UIStyleData::Current();
    Engine::Canvas* canvas = style.MakeCanvas("SettingsScreen", SettingsOrder);
    Engine::Image* dim = style.MakeImage("Dim", canvas->rectTransform(), nullptr, glm::vec4(glm::vec3(style.OverlayColor), 0.55f));
    dim->rectTransform()->Stretch();
    dim->SetRaycastTarget(true);
    Engine::Image* panel = Panel("SettingsPanel", canvas->rectTransform(), "SettingsPanel");
    RectTransform* root = panel->rectTransform();
    Title(root, "menus.settings.title");

    // The volume, sensitivity, quality and language components go on the panel, a child of this
    // canvas, so switching the canvas off holds them back until their sliders, dropdown and cross
    // references are in place.
    canvas->gameObject()->SetActive(false);
    auto* screen = canvas->gameObject()->AddComponent<Game::UI::SettingsScreen>();
    screen->_closeButton = CloseButton("SettingsClose", root);
    RectTransform* column = Column("SettingsRows", root, "SettingsRows");

    auto* volume = panel->gameObject()->AddComponent<Game::UI::VolumeSettingsUI>();
    volume->_musicSlider = SliderRow("MusicSlider", column, "menus.settings.music");
    volume->_soundSlider = SliderRow("SoundSlider", column, "menus.settings.sound");
    volume->_settingsScreen = screen;
    auto* sensitivity = panel->gameObject()->AddComponent<Game::UI::SensivitySettingUI>();
    sensitivity->_slider = SliderRow("SensitivitySlider", column, "menus.settings.sensitivity");
    sensitivity->_settingsScreen = screen;

    auto* quality = panel->gameObject()->AddComponent<Game::UI::QualitySettingsUI>();
    quality->_slider = SliderRow("QualitySlider", column, "menus.settings.quality");
    // The caption is a row of its own under the quality slider. It is not made by ColumnButton or
    // SliderRow, so it gets its LayoutElement here.
    quality->_qualityCaptionText = Label("QualityCaption", column, "", style.BodyFontSize, TextAnchor::MiddleRight, true);
    auto* captionElement = quality->_qualityCaptionText->gameObject()->AddComponent<Engine::LayoutElement>();
    captionElement->preferredHeight = captionElement->minHeight = 44.0f;

    RectTransform* languageRow = Engine::CreateUIObject("LanguageRow", column);
    auto* languageElement = languageRow->gameObject()->AddComponent<Engine::LayoutElement>();
    languageElement->preferredHeight = languageElement->minHeight = MenuLayoutData::Current().ButtonHeight;
    Label("Caption", languageRow, "menus.settings.language", style.BodyFontSize, TextAnchor::MiddleLeft)
        ->rectTransform()
        ->SetLayout({0.0f, 0.0f}, {0.42f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Engine::Dropdown* languages = Dropdown("LanguageDropdown", languageRow);
    // The dropdown uses 80 percent of the row's height: on a row 80 high it is 64 high with 8 free
    // above and below. The horizontal split matches SliderRow, so it lines up with the bars.
    RectOf(languages)->SetLayout({0.45f, 0.1f}, {1.0f, 0.9f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* selector = panel->gameObject()->AddComponent<Game::UI::LanguageSelector>();
    selector->_dropdown = languages;
    // Can be set only once the language row exists, and has to come before the canvas is switched
    // on.
    quality->_languageSelector = selector;
    canvas->gameObject()->SetActive(true);
    return screen;
}

// --------------------------------------------------------------- main menu

Game::UI::MainMenuScreen* CreateMainMenuScreen(Game::Menus::MainMenuController& controller) {
    EnsureEventSystem();
    const UIStyleData& style = UIStyleData::Current();
    const MenuLayoutData& layout = MenuLayoutData::Current();
    Engine::Canvas* canvas = style.MakeCanvas("MainMenu", MenuOrder);
    RectTransform* root = Engine::CreateUIObject("MenuPanel", canvas->rectTransform());
    root->Stretch();
    // The group covers everything under MenuPanel, including the survival and creative modals. The
    // settings screen is on its own canvas, so the state of this group does not reach it.
    auto* group = root->gameObject()->AddComponent<Engine::CanvasGroup>();

    Engine::Text* title = Label("GameTitle", root, "menus.title", layout.TitleFontSize, TextAnchor::MiddleCenter, true);
    layout.Place(title->rectTransform(), "Title");
    title->SetColor(style.AccentColor);
    Engine::Text* tagline = Label("Tagline", root, "menus.tagline", style.BodyFontSize);
    layout.Place(tagline->rectTransform(), "Tagline");
    Engine::Text* hint = Label("BackHint", root, "menus.backHint", style.SmallFontSize);
    layout.Place(hint->rectTransform(), "BackHint");
    hint->SetColor(style.TextDimColor);

    RectTransform* buttons = Column("MainButtons", root, "MainButtons");
    canvas->gameObject()->SetActive(false);
    auto* screen = canvas->gameObject()->AddComponent<Game::UI::MainMenuScreen>();
    // Only the address is kept, so the controller must outlive the screen's use of it.
    screen->_menuController = &controller;
    screen->_menuPanel = group;
    screen->_survivalMenuButton = ColumnButton("SurvivalButton", buttons, "menus.survival");
    screen->_openCreativeMenuButton = ColumnButton("CreativeButton", buttons, "menus.creative");
    screen->_settingsButton = ColumnButton("SettingsButton", buttons, "menus.settings");
    screen->_quitButton = ColumnButton("QuitButton", buttons, "menus.quit");

    // The survival panel: continue or a new game, the new game behind a confirmation.
    RectTransform* survivalModal = Modal("SurvivalMenu", root);
    // The dialog is made after the main buttons, so its dimmed layer lies over them. Unlike the
    // slot view, neither it nor the confirmation is switched off here; MainMenuScreen receives
    // both objects.
    Engine::Image* survival = Panel("SurvivalPanel", survivalModal, "SurvivalPanel");
    Title(survival->rectTransform(), "menus.survival.title");
    screen->_survivalCloseButton = CloseButton("SurvivalClose", survival->rectTransform());
    RectTransform* survivalButtons = Column("SurvivalButtons", survival->rectTransform(), "SurvivalButtons");
    screen->_continueButton = ColumnButton("ContinueButton", survivalButtons, "menus.survival.continue");
    screen->_newGameButton = ColumnButton("NewGameButton", survivalButtons, "menus.survival.newGame");
    Engine::Image* confirm = style.MakeImage("NewGameConfirm", survival->rectTransform(), &style.Panel);
    confirm->SetRaycastTarget(true);
    confirm->rectTransform()->SetPivot({0.5f, 0.0f});
    // The strip runs from 16 to 236 above the panel's bottom edge. Inside it the button ends at 22
    // + 80 = 102 and the warning hangs from the top, so making the strip lower brings the two
    // together.
    confirm->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 0.0f}, {-32.0f, 220.0f}, {0.0f, 16.0f});
    Engine::Text* warning = Label("Warning", confirm->rectTransform(), "menus.survival.confirmText", style.SmallFontSize);
    warning->rectTransform()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, 100.0f}, {0.0f, -56.0f});
    warning->SetWrapping(true);
    screen->_newGameConfirmButton = PlacedButton("ConfirmNewGameButton", confirm->rectTransform(), "menus.survival.confirm",
                                                 {0.5f, 0.0f}, {460.0f, 80.0f}, {0.0f, 22.0f});
    screen->_newGameConfirmPanel = confirm->gameObject();
    screen->_survivalMenuPanel = survivalModal->gameObject();

    screen->_creativeMenuUi = MakeSlotBrowser(root);
    // CreateSettingsScreen switches its own canvas on before it returns, so the settings
    // components become active ahead of MainMenuScreen, whose canvas is still off.
    screen->_settingsScreen = CreateSettingsScreen();
    canvas->gameObject()->SetActive(true);
    return screen;
}

// --------------------------------------------------------------- pause

Game::UI::PauseScreen* CreatePauseScreen() {
    EnsureEventSystem();
    const UIStyleData& style = UIStyleData::Current();
    Engine::Canvas* canvas = style.MakeCanvas("PauseScreen", PauseOrder);
    RectTransform* content = Engine::CreateUIObject("PauseContent", canvas->rectTransform());
    content->Stretch();
    // The group is on a child of the canvas, not on the object that carries PauseScreen, so the
    // dim layer and the panel can be hidden together while the component's own object stays
    // active.
    auto* group = content->gameObject()->AddComponent<Engine::CanvasGroup>();
    Engine::Image* dim = style.MakeImage("Dim", content, nullptr, glm::vec4(glm::vec3(style.OverlayColor), 0.6f));
    dim->rectTransform()->Stretch();
    dim->SetRaycastTarget(true);
    Engine::Image* panel = Panel("PausePanel", content, "PausePanel");
    Title(panel->rectTransform(), "menus.pause.title");
    RectTransform* column = Column("PauseButtons", panel->rectTransform(), "PauseButtons");

    // What stands above holds no references to wire, so it can be built while active. The buttons
    // come after this point and before the canvas is switched on, so PauseScreen wakes with them
    // set.
    canvas->gameObject()->SetActive(false);
    auto* screen = canvas->gameObject()->AddComponent<Game::UI::PauseScreen>();
    screen->_content = group;
    screen->_resumeButton = ColumnButton("ResumeButton", column, "menus.pause.resume");
    screen->_quickSaveButton = ColumnButton("QuickSaveButton", column, "menus.pause.save");
    screen->_settingsButton = ColumnButton("PauseSettingsButton", column, "menus.settings");
    screen->_mainMenuButton = ColumnButton("MainMenuButton", column, "menus.pause.mainMenu");
    screen->_exitButton = ColumnButton("ExitButton", column, "menus.pause.exit");
    // A settings canvas of its own, separate from the main menu's, and already active when
    // PauseScreen wakes.
    screen->_settingsScreen = CreateSettingsScreen();
    canvas->gameObject()->SetActive(true);
    return screen;
}

}  // namespace Tolvarin::App
