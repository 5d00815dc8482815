/*
 * Builds small trees of UI objects under Root(), runs Layout() and compares the rectangles that
 * come out with hand-computed ones. The tests go from plain anchors and canvas scaling to layout
 * groups, a grid and content fitters, where sizes flow from children up to the parent. Y grows
 * upwards, so rows are measured down from yMax(). Changes to objects are made first and screen
 * rectangles are read after Layout(), because the layout pass is what places the children.
 */
#include <gtest/gtest.h>

#include "Engine/UI/LayoutGroup.h"
#include "UI/UITestSupport.h"

using namespace Engine;

namespace {

class UILayoutTest : public TestSupport::UIFixture {};

// Takes x and y as the lower-left corner and allows 0.01 of rounding. A failure is reported
// against these lines, not the caller's.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

TEST_F(UILayoutTest, AnchorsFollowTheScreenUnderTwoResolutions) {
    // With height matched the scale is h / 720: 1440 gives 2, and 1920 x 720 stays at 1 although
    // it is wider.
    canvas->SetReferenceResolution({1280, 720});
    canvas->SetMatchWidthOrHeight(1.0f);  // match height
    // A top bar stretched across with 10 units of margin, and a corner button.
    auto* bar = CreateUIObject("Bar", Root());
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    // The size delta is added to the span between the anchors. The bar is therefore 20 narrower
    // than the screen, while its height is just 50 because both vertical anchors sit at the top.
    bar->SetSizeDelta({-20, 50});
    // The pivot is on the top edge, so the top lies 10 below the screen's top and the bottom 60
    // below it.
    bar->SetAnchoredPosition({0, -10});
    auto* corner = CreateUIObject("Corner", Root());
    corner->SetAnchors({1, 0}, {1, 0});
    corner->SetPivot({1, 0});
    corner->SetSizeDelta({100, 40});
    // Measured from the lower-right pivot: the right edge is 5 in, which puts the left edge at 100
    // + 5 = 105 from the right.
    corner->SetAnchoredPosition({-5, 5});

    struct Case {
        int w, h;
        float scale;
    } cases[] = {{1280, 720, 1.0f}, {2560, 1440, 2.0f}, {1920, 720, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        Layout();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        float s = c.scale;
        // At 2560 x 1440 with scale 2 this is x 20, y 1320, width 2520, height 100.
        ExpectRect(bar->screenRect(), 10 * s, c.h - 60 * s, c.w - 20 * s, 50 * s);
        ExpectRect(corner->screenRect(), c.w - 105 * s, 5 * s, 100 * s, 40 * s);
    }
}

TEST_F(UILayoutTest, MatchingWidthOrHeightBlendsInLogSpace) {
    canvas->SetReferenceResolution({1000, 1000});
    Screen::SetSize(2000, 500);
    // The width ratio is 2 and the height ratio 0.5. Their logarithms cancel at a match of 0.5,
    // giving 1, where a linear blend would give 1.25.
    float expected[] = {2.0f, 1.0f, 0.5f};  // match 0, 0.5, 1
    for (int i = 0; i < 3; ++i) {
        canvas->SetMatchWidthOrHeight(static_cast<float>(i) * 0.5f);
        EXPECT_NEAR(canvas->scaleFactor(), expected[i], 1e-4f);
    }
}

TEST_F(UILayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto* rt = Box("Box", Root(), {10, 20}, {50, 50});
    Layout();
    rt->transform().SetLocalPosition(rt->transform().localPosition() + glm::vec3(5, -5, 0));
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(15, 15));
    // The new width shows in rect() before any layout pass, and the pass that follows must leave
    // the anchored position alone.
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 80);
    EXPECT_FLOAT_EQ(rt->rect().width, 80.0f);
    Layout();
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(15, 15));
}

TEST_F(UILayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndFlexibleSpace) {
    auto* column = Box("Column", Root(), {0, 0}, {200, 400});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = true;
    // With forced expansion off, spare height goes to the row that asks for it through
    // flexibleHeight.
    group->childForceExpandHeight = false;
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = CreateUIObject("Row" + std::to_string(i), column);
        auto* le = rows[i]->gameObject()->AddComponent<LayoutElement>();
        le->preferredHeight = 50;
        if (i == 2) le->flexibleHeight = 1;  // takes what is left
    }
    Layout();
    Rect col = column->screenRect();
    float top = col.yMax() - 20;
    ExpectRect(rows[0]->screenRect(), col.x + 10, top - 50, 180, 50);
    // The second row's bottom is 50 + 5 + 50 = 105 below the padded top.
    ExpectRect(rows[1]->screenRect(), col.x + 10, top - 105, 180, 50);
    // 400 - 40 padding - 10 spacing - 100 = 250 for the flexible row.
    ExpectRect(rows[2]->screenRect(), col.x + 10, col.y + 20, 180, 250);
    // The flexible row counts with its preferred 50 here, not with the 250 it was given.
    EXPECT_FLOAT_EQ(group->preferredSize(Axis::Vertical), 40 + 150 + 10);
}

TEST_F(UILayoutTest, HorizontalGroupCentresFixedChildren) {
    auto* row = Box("Row", Root(), {0, 0}, {300, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    auto* a = CreateUIObject("A", row);
    a->SetSizeDelta({50, 20});
    auto* b = CreateUIObject("B", row);
    b->SetSizeDelta({70, 40});
    // Created inactive. If it were counted, its 500 units would push the other two out of place.
    auto* hidden = CreateUIObject("Hidden", row, false);
    hidden->SetSizeDelta({500, 500});
    Layout();
    Rect r = row->screenRect();
    // 130 wide block centred in 300: starts 85 in.
    ExpectRect(a->screenRect(), r.x + 85, r.y + 40, 50, 20);
    // 85 + 50 + 10 = 145 across. Vertically each child is centred by itself: (100 - 40) / 2 = 30.
    ExpectRect(b->screenRect(), r.x + 145, r.y + 30, 70, 40);
}

TEST_F(UILayoutTest, GridFillsRowsAndAFitterSizesTheContent) {
    auto* content = CreateUIObject("Content", Root());
    content->SetAnchors({0, 1}, {0, 1});
    // Pivot and anchors at the top left make the content grow downwards when the fitter replaces
    // its height of 10.
    content->SetPivot({0, 1});
    content->SetSizeDelta({230, 10});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 50};
    grid->spacing = {10, 10};
    grid->padding = {5, 5, 5, 5};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* cells[7];
    for (int i = 0; i < 7; ++i) cells[i] = CreateUIObject("Cell" + std::to_string(i), content);
    Layout();
    EXPECT_FLOAT_EQ(content->rect().height, 5 + 3 * 50 + 2 * 10 + 5);
    Rect c = content->screenRect();
    ExpectRect(cells[0]->screenRect(), c.x + 5, c.yMax() - 55, 50, 50);
    // Index 4 is the second column of the second row: 5 + 50 + 10 = 65 across, and its bottom is
    // 65 + 50 = 115 down.
    ExpectRect(cells[4]->screenRect(), c.x + 65, c.yMax() - 115, 50, 50);
    ExpectRect(cells[6]->screenRect(), c.x + 5, c.yMax() - 175, 50, 50);
}

TEST_F(UILayoutTest, WrappedLabelsGrowAColumnFittedToThem) {
    auto* column = CreateUIObject("Column", Root());
    column->SetSizeDelta({120, 10});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = false;
    // The column's height depends on the label's wrapped height, which depends in turn on the
    // column's width of 120, so widths have to be settled before heights.
    column->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* label = CreateUIObject("Label", column)->gameObject()->AddComponent<Text>();
    label->SetFontSize(20);
    label->SetText("one two three four five six seven eight");
    Layout();
    float line = label->font()->LineHeight(20);
    int lines = label->textInfo().lineCount();
    // Makes sure the text really wrapped; a single line would meet the height checks below without
    // testing them.
    EXPECT_GT(lines, 2);
    EXPECT_NEAR(label->rectTransform()->rect().height, line * lines, 0.01f);
    EXPECT_NEAR(column->rect().height, line * lines, 0.01f);
}

}  // namespace
