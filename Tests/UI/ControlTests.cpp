/*
 * Builds sliders, toggles, input fields, dropdowns and scroll views out of bare panels and drives
 * them with pointer, key and navigation input. Each test wires the control to its parts and then
 * checks its state; the tests for sliders, toggles, text editing and dropdowns also record change
 * events in a local list or counter, which shows that silent setters and unchanged values report
 * nothing. Layout() has to run before a rectangle is read, and Frames(n) before anything that
 * depends on a frame passing, such as the caret, a closing list or scroll inertia.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "UI/UITestSupport.h"

using namespace Engine;

namespace {

class UIControlTest : public TestSupport::UIFixture {};

TEST_F(UIControlTest, SliderWholeNumbersDraggingAndSilentSets) {
    auto* img = Panel("Quality", Root(), {0, 0}, {400, 20});
    auto* slider = img->gameObject()->AddComponent<Slider>();
    auto* fill = CreateUIObject("Fill", img->rectTransform());
    // With no size of its own the fill takes its width from the slider, so that width can be read
    // as the share of the value.
    fill->SetSizeDelta({0, 0});
    slider->SetFillRect(fill);
    slider->SetMaxValue(4);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Whole numbers round the value even on the silent path: 2.4 becomes 2, which is half of 4 and
    // so fills 200 of the 400 pixels.
    slider->SetValueWithoutNotify(2.4f);
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    EXPECT_TRUE(seen.empty());
    Layout();
    EXPECT_NEAR(fill->screenRect().width, 200.0f, 1e-3f);
    // Press at three quarters of the way along, then drag past the end.
    events->PointerDown(-1, Center({100, 0}));
    events->PointerMove(-1, Center({400, 0}));
    events->PointerUp(-1, Center({400, 0}));
    // The slider spans -200 to 200, so the press at 100 is 300 / 400 of the way and gives 3. The
    // drag to 400 lies past the end and is held at 4. The release adds no third entry.
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 4.0f}));
    slider->SetValue(4.0f);  // unchanged: no notification
    EXPECT_EQ(seen.size(), 2u);
    // Navigation acts on the selected object, so the slider is selected first; one step left is
    // one whole number, 4 to 3.
    slider->Select();
    events->Navigate(MoveDirection::Left);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}

TEST_F(UIControlTest, TogglesOfAGroupAreExclusive) {
    auto* groupObject = CreateUIObject("Tabs", Root());
    auto* group = groupObject->gameObject()->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        auto* img = Panel("Tab" + std::to_string(i), groupObject, {i * 100.0f, 0}, {80, 40});
        toggles[i] = img->gameObject()->AddComponent<Toggle>();
        auto* check = Panel("Check" + std::to_string(i), img->rectTransform(), {0, 0}, {10, 10});
        // The check mark lies over the middle of its tab, where a click lands. As a ray target it
        // would be hit in place of the tab.
        check->SetRaycastTarget(false);
        toggles[i]->SetGraphic(check);
        toggles[i]->SetGroup(group);
    }
    // Gives the group a toggle that is already on without raising an event, so the click on Tab1
    // has something to switch off.
    toggles[0]->SetIsOnWithoutNotify(true);
    int changes = 0;
    toggles[1]->onValueChanged.AddListener([&](bool) { ++changes; });
    ASSERT_TRUE(UITestDriver::Click("Tab1"));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[1]->graphic()->enabled());
    // The one that is on stays on when clicked (no switching off in this group).
    ASSERT_TRUE(UITestDriver::Click("Tab1"));
    EXPECT_TRUE(toggles[1]->isOn());
    // Only the first click changed the value; the second left it on and so reported nothing.
    EXPECT_EQ(changes, 1);
}

TEST_F(UIControlTest, InputFieldTypingLimitsAndEditEvents) {
    auto* img = Panel("Name", Root(), {0, 0}, {300, 40});
    auto* field = img->gameObject()->AddComponent<InputField>();
    auto* label = CreateUIObject("Text", img->rectTransform())->gameObject()->AddComponent<Text>();
    auto* placeholder = CreateUIObject("Placeholder", img->rectTransform())->gameObject()->AddComponent<Text>();
    label->SetRaycastTarget(false);
    placeholder->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(8);
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    EXPECT_TRUE(placeholder->enabled());

    // The silent setter skips the listener but still has to hide the placeholder.
    field->SetTextWithoutNotify("Isle");
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(placeholder->enabled());
    // Four characters are there already, so only the first four typed, " of ", fit under the limit
    // of 8 and the Ω is the first one dropped. The last argument ends the edit, which gives the
    // one entry in ended.
    ASSERT_TRUE(UITestDriver::Type("Name", " of Ωmega island", true));
    EXPECT_EQ(field->text(), "Isle of ");  // 8 characters
    EXPECT_EQ(label->text(), "Isle of ");
    EXPECT_EQ(ended, std::vector<std::string>{"Isle of "});
    EXPECT_FALSE(field->isFocused());

    // Editing keys, then Escape restores the text from before the edit.
    ASSERT_TRUE(UITestDriver::Click("Name"));
    // The caret is at the end after the click, so backspace takes the trailing space; after home,
    // delete takes the I. That turns "Isle of " into "sle of".
    UITestDriver::Key("backspace");
    UITestDriver::Key("home");
    UITestDriver::Key("delete");
    EXPECT_EQ(field->text(), "sle of");
    UITestDriver::Key("escape");
    EXPECT_EQ(field->text(), "Isle of ");
    // Numbers only.
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetText("");
    // A minus sign counts only in front: the a and the second minus are dropped, leaving -123.
    // Passing false keeps the field in its edit for the next step.
    ASSERT_TRUE(UITestDriver::Type("Name", "-12a-3", false));
    EXPECT_EQ(field->text(), "-123");
    EXPECT_TRUE(field->isFocused());
    // Clicking elsewhere ends the edit.
    events->PointerDown(-1, Center({500, 300}));
    events->PointerUp(-1, Center({500, 300}));
    EXPECT_FALSE(field->isFocused());
    // Looks at the newest entry only, since earlier edits also wrote to this list.
    EXPECT_EQ(ended.back(), "-123");
}

TEST_F(UIControlTest, InputFieldCaretSitsAtTheEditPositionAndBlinksOnUnscaledTime) {
    auto* img = Panel("Seed", Root(), {0, 0}, {300, 40});
    auto* field = img->gameObject()->AddComponent<InputField>();
    auto* label = CreateUIObject("Text", img->rectTransform())->gameObject()->AddComponent<Text>();
    label->rectTransform()->Stretch();
    label->SetRaycastTarget(false);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetFontSize(20.0f);
    field->SetTextComponent(label);
    // Runs the layout on each call so that the position read belongs to the latest key press. It
    // dereferences the caret, which is why the test asserts that one exists before the first call.
    auto caretX = [&] {
        Layout();
        return field->caret()->rectTransform()->anchoredPosition().x;
    };
    ASSERT_TRUE(UITestDriver::Click("Seed"));
    Frames(1);
    ASSERT_NE(field->caret(), nullptr);
    EXPECT_TRUE(field->caretVisible());
    EXPECT_NEAR(caretX(), label->rectTransform()->rect().xMin(), 1e-3f) << "empty: where typing starts";

    // After the last typed character, then at the edit position; byte offsets of a
    // two-byte letter do not shift it.
    ASSERT_TRUE(UITestDriver::Type("Seed", "Ωab", false));
    Frames(1);
    const auto& chars = label->textInfo().characters;
    // Three characters from four bytes: Ω takes two in UTF-8, so b is character 2 but starts at
    // byte 3. Placing the caret by byte offset would miss by one character.
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_NEAR(caretX(), chars[2].origin.x + chars[2].advance, 1e-3f);
    UITestDriver::Key("leftArrow");
    Frames(1);
    EXPECT_NEAR(caretX(), chars[2].origin.x, 1e-3f) << "between a and b";
    // Rules out a layout that puts all characters at one place, where the caret checks would pass
    // without proving anything.
    EXPECT_GT(chars[2].origin.x, chars[1].origin.x);
    UITestDriver::Key("home");
    Frames(1);
    EXPECT_NEAR(caretX(), chars[0].origin.x, 1e-3f);

    // Blinks with the game paused: on for the half period after the move, then off, then on.
    Time::SetTimeScale(0.0f);
    const int half = static_cast<int>(InputField::CaretBlinkHalfPeriod * 60.0);  // frames of 1/60 s
    // One frame has already passed since the home key. If half were 30, this would stop at frame
    // 29 with the caret still on, and the 4 more would reach 33 with it off; the margin absorbs
    // rounding.
    Frames(half - 2);
    EXPECT_TRUE(field->caretVisible());
    Frames(4);
    EXPECT_FALSE(field->caretVisible());
    UITestDriver::Key("end");
    Frames(1);
    EXPECT_TRUE(field->caretVisible()) << "a move shows it at once";
    // The end key restarted the blink, so counting begins anew: half + 3 frames after it the caret
    // is off, and another half brings it back on.
    Frames(half + 2);
    EXPECT_FALSE(field->caretVisible());
    Frames(half);
    EXPECT_TRUE(field->caretVisible());

    auto* other = CreateUIObject("OtherText", img->rectTransform())->gameObject()->AddComponent<Text>();
    // Swaps the label in the middle of the edit; the caret has to move to the new parent, or it
    // would stay under a label the field no longer uses.
    field->SetTextComponent(other);
    Frames(1);
    ASSERT_NE(field->caret(), nullptr);
    EXPECT_EQ(field->caret()->transform().parent(), &other->transform()) << "the caret moves with the label";

    UITestDriver::Key("enter");
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(field->caretVisible()) << "no caret outside an edit";
}

TEST_F(UIControlTest, DropdownOpensAListAndReportsTheChoice) {
    auto* img = Panel("Language", Root(), {0, 100}, {200, 40});
    auto* dropdown = img->gameObject()->AddComponent<Dropdown>();
    auto* caption = CreateUIObject("Label", img->rectTransform())->gameObject()->AddComponent<Text>();
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions(std::vector<std::string>{"English", "Deutsch", "Русский"});
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int i) { chosen.push_back(i); });
    EXPECT_EQ(caption->text(), "English");
    ASSERT_TRUE(UITestDriver::Click("Language"));
    EXPECT_TRUE(dropdown->IsExpanded());
    // List entries are found by object name, built from the index and the option text. Index 2 is
    // what the listener receives.
    ASSERT_TRUE(UITestDriver::Click("Item 2: Русский"));
    // The list object is looked up by name below, so a frame passes first to let it go away.
    Frames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(UITestDriver::Find("Dropdown List"), nullptr);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(caption->text(), "Русский");
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(caption->text(), "English");
    EXPECT_EQ(chosen.size(), 1u);
    // A click beside the open list closes it without a change.
    ASSERT_TRUE(UITestDriver::Click("Language"));
    events->PointerDown(-1, Center({-500, -300}));
    events->PointerUp(-1, Center({-500, -300}));
    Frames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(UIControlTest, ScrollViewDragsWithInertiaAndStaysInBounds) {
    auto* view = Panel("View", Root(), {0, 0}, {200, 300});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->movementType = ScrollRect::MovementType::Clamped;
    auto* content = CreateUIObject("Content", view->rectTransform());
    // Anchored and pivoted at the top edge, the content has y = 0 when scrolled to the top, and y
    // grows by the distance scrolled down. The position checks below rest on this.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childControlHeight = column->childControlWidth = true;
    column->childForceExpandHeight = false;
    // The height comes from the rows: 20 rows of 50 make 1000, which leaves 700 to scroll in a
    // view of 300.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 20; ++i) {
        auto* row = Panel("Row" + std::to_string(i), content, {0, 0}, {0, 0});
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 50;
    }
    scroll->SetContent(content);
    Layout();
    EXPECT_FLOAT_EQ(content->rect().height, 1000.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top

    // Drag up by 200: the content follows, and flicking leaves it coasting.
    ASSERT_TRUE(UITestDriver::DragBy("Row2", {0, 200}, 10));
    Frames(1);
    float afterDrag = content->anchoredPosition().y;
    EXPECT_NEAR(afterDrag, 200.0f, 1.0f);
    // Sets the speed directly so the result does not hang on the timing of the drag. Ten frames at
    // 600 a second would cover 100 without slowing down; asking for 30 leaves room for the
    // deceleration.
    scroll->SetVelocity({0, 600});
    Frames(10);
    EXPECT_GT(content->anchoredPosition().y, afterDrag + 30.0f);
    // Far past the end it is held at the bottom.
    scroll->SetVelocity({0, 100000});
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition().y, 700.0f, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 350.0f, 1e-2f);
    // Rows outside the viewport are neither drawn nor hit.
    Layout();
    UIDrawList list;
    canvas->Populate(list);
    // At y = 350 the view shows rows 7 to 12, six rows plus the panel of the view itself. The
    // limit of 12 leaves some slack but is well below the 20 rows that exist.
    EXPECT_LT(list.quadCount(), 12u);
    RaycastResult hit;
    // The view reaches from -150 to 150, so 140 is 10 below its top edge: 350 + 10 = 360 falls in
    // Row7, which covers 350 to 400. The point at 200 is over Row6, which the mask cuts off.
    ASSERT_TRUE(UISystem::Raycast(Center({0, 140}), hit));
    EXPECT_EQ(hit.gameObject->name(), "Row7");
    EXPECT_FALSE(UISystem::Raycast(Center({0, 200}), hit));
}

}  // namespace
