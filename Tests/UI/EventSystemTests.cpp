/*
 * Sends pointer, touch, mouse and gamepad input through the event system and checks which widget
 * reacts. Clicks are counted in local variables, so a blocked click shows up as an unchanged
 * count. Some tests call the event system directly; others feed raw input, which reaches the
 * widgets when the next frame runs. Icon and Slot carry the drag test: the slot changes the owner
 * on drop, and the icon then moves itself to that owner when the drag ends. Where widgets have
 * been placed or changed, Layout() runs before a direct pointer event.
 */
#include <gtest/gtest.h>

#include "Engine/Input/RawInput.h"
#include "UI/UITestSupport.h"

using namespace Engine;

namespace {

class UIEventTest : public TestSupport::UIFixture {};

TEST_F(UIEventTest, TheFrontWidgetTakesTheClick) {
    int back = 0, front = 0, other = 0;
    MakeButton("Back", Root(), {0, 0}, {200, 200}, &back);
    MakeButton("Front", Root(), {50, 0}, {100, 100}, &front);  // later sibling: drawn on top
    auto* top = MakeCanvas("Popup", 5);
    MakeButton("Other", Root(top), {200, 0}, {100, 100}, &other);
    Layout();
    // Front covers x from 0 to 100 and Back from -100 to 100, so 60 lies on both and -60 on Back
    // alone.
    events->PointerDown(-1, Center({60, 0}));
    events->PointerUp(-1, Center({60, 0}));
    events->PointerDown(-1, Center({-60, 0}));
    events->PointerUp(-1, Center({-60, 0}));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
    // A canvas with a higher order wins over an earlier one where they overlap.
    Panel("Cover", Root(top), {0, 0}, {40, 40});
    Layout();
    events->PointerDown(-1, Center());
    events->PointerUp(-1, Center());
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);
    EXPECT_TRUE(events->IsPointerOverGameObject());
}

TEST_F(UIEventTest, CanvasGroupsAndClosedCanvasesLetClicksThrough) {
    int clicks = 0;
    MakeButton("Target", Root(), {0, 0}, {100, 100}, &clicks);
    auto* overlay = MakeCanvas("Overlay", 1);
    auto* blocker = Panel("Blocker", Root(overlay), {0, 0}, {300, 300});
    auto* group = blocker->gameObject()->AddComponent<CanvasGroup>();

    struct Case {
        const char* what;
        bool blocks;
        bool overlayOpen;
        bool raycastTarget;
        bool reachesTarget;
    } cases[] = {
        {"blocking overlay", true, true, true, false},
        {"group not blocking", false, true, true, true},
        {"overlay closed", true, false, true, true},
        {"graphic not a ray target", true, true, false, true},
    };
    // Every case sets all three switches, so none depends on the one before. The last three each
    // flip one switch of the blocking case, and any one of them is enough to let the click
    // through.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        group->SetBlocksRaycasts(c.blocks);
        overlay->SetEnabled(c.overlayOpen);
        blocker->SetRaycastTarget(c.raycastTarget);
        int before = clicks;
        Layout();
        EXPECT_EQ(UITestDriver::Click("Target"), c.reachesTarget);
        // The driver reports false when the target is covered. Pressing by hand at the same point
        // then shows that a real click does not get through either.
        if (!c.reachesTarget) {
            events->PointerDown(-1, Center());
            events->PointerUp(-1, Center());
        }
        EXPECT_EQ(clicks - before, c.reachesTarget ? 1 : 0);
    }
}

TEST_F(UIEventTest, NonInteractableButtonsStillBlockButDoNotClick) {
    int clicks = 0;
    auto* button = MakeButton("Target", Root(), {0, 0}, {100, 100}, &clicks);
    auto* group = button->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    // True means that the button was hit, not that it acted, so a button that is switched off
    // still shields what lies behind it.
    EXPECT_TRUE(UITestDriver::Click("Target"));
    EXPECT_EQ(clicks, 0);
    // Restored first, so that in the next round the button's own flag is the only one that is off.
    group->SetInteractable(true);
    button->SetInteractable(false);
    EXPECT_TRUE(UITestDriver::Click("Target"));
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    EXPECT_TRUE(UITestDriver::Click("Target"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventTest, RawMouseAndTouchInputReachWidgetsAtTheStartOfTheFrame) {
    int clicks = 0;
    MakeButton("Target", Root(), {0, 0}, {100, 100}, &clicks);
    auto& input = RawInput::Get();
    // Only hands the event to the raw input; nothing reaches a widget until the next Frames(1).
    auto send = [&](InputEventType type, glm::vec2 p, const char* control = "leftButton", int id = 0) {
        InputEvent e;
        e.type = type;
        e.x = p.x;
        e.y = p.y;
        e.control = control;
        e.id = id;
        input.Apply(e);
    };
    Frames(1);
    // Down and up within one frame still click, in the order they came.
    send(InputEventType::MouseMove, Center());
    send(InputEventType::MouseButtonDown, Center());
    send(InputEventType::MouseButtonUp, Center());
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(events->IsPointerOverGameObject(-1));
    send(InputEventType::MouseMove, Center({400, 0}));
    Frames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject(-1));
    send(InputEventType::TouchDown, Center({10, 10}), "", 3);
    Frames(1);
    // Touches are tracked under their own id, here 3, while the mouse is pointer -1 and stays at
    // its last place, off the button.
    EXPECT_TRUE(events->IsPointerOverGameObject(3));
    send(InputEventType::TouchUp, Center({10, 10}), "", 3);
    Frames(1);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(events->IsPointerOverGameObject());
    // A captured mouse (first-person play) never clicks the UI.
    Screen::SetMouseCaptured(true);
    send(InputEventType::MouseMove, Center());
    send(InputEventType::MouseButtonDown, Center());
    send(InputEventType::MouseButtonUp, Center());
    Frames(1);
    // Released again before the check, since the capture is set through a static call and is not
    // tied to this test's widgets.
    Screen::SetMouseCaptured(false);
    EXPECT_EQ(clicks, 2);
}

// A draggable icon and slots that take it, as the inventory screens use them.
class Slot;

class Icon : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Must be set before a drag ends, since OnEndDrag and Slot::OnDrop dereference it without a
    // check.
    Slot* home = nullptr;
    int ended = 0;
    // While dragged, the icon lies under the pointer. It stops taking rays so that the slot
    // beneath is found for hover and drop.
    void OnBeginDrag(PointerEventData&) override { GetComponent<Image>()->SetRaycastTarget(false); }
    void OnDrag(PointerEventData& e) override { transform().SetPosition(glm::vec3(e.position, 0.0f)); }
    void OnEndDrag(PointerEventData&) override;
};

class Slot : public Component, public IDropHandler, public IPointerEnterHandler, public IPointerExitHandler {
public:
    Icon* icon = nullptr;
    GameObject* lastDropped = nullptr;
    bool hoveredWhileDragging = false;
    void OnDrop(PointerEventData& e) override {
        lastDropped = e.pointerDrag.Get();
        auto* dragged = lastDropped ? lastDropped->GetComponent<Icon>() : nullptr;
        if (!dragged || dragged->home == this) return;
        std::swap(icon, dragged->home->icon);
        if (dragged->home->icon) {
            dragged->home->icon->home = dragged->home;
        }
        // Has to come last: the lines above still reach the old slot through dragged->home.
        dragged->home = this;
    }
    void OnPointerEnter(PointerEventData& e) override {
        if (e.dragging) hoveredWhileDragging = true;
    }
    void OnPointerExit(PointerEventData&) override {}
};

// Defined below Slot because it needs the complete type. The drop must be delivered before this
// call: home then already names the new slot, and the icon is parented there. With no drop, home
// is unchanged and the same lines send the icon back. Zeroing the anchored position puts it in
// place within the slot.
void Icon::OnEndDrag(PointerEventData&) {
    ++ended;
    GetComponent<Image>()->SetRaycastTarget(true);
    transform().SetParent(&home->transform(), false);
    GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
}

TEST_F(UIEventTest, DragAndDropMovesAnIconBetweenTwoSlots) {
    auto makeSlot = [&](const char* name, float x) {
        auto* img = Panel(name, Root(), {x, 0}, {80, 80});
        return img->gameObject()->AddComponent<Slot>();
    };
    Slot* a = makeSlot("SlotA", -100);
    Slot* b = makeSlot("SlotB", 100);
    auto* iconImage = Panel("Icon", a->GetComponent<RectTransform>(), {0, 0}, {60, 60});
    Icon* icon = iconImage->gameObject()->AddComponent<Icon>();
    icon->home = a;
    a->icon = icon;

    ASSERT_TRUE(UITestDriver::Drag("Icon", "SlotB"));
    EXPECT_EQ(b->lastDropped, icon->gameObject());
    EXPECT_TRUE(b->hoveredWhileDragging);
    EXPECT_EQ(icon->home, b);
    EXPECT_EQ(b->icon, icon);
    EXPECT_EQ(a->icon, nullptr);
    EXPECT_EQ(icon->ended, 1);
    EXPECT_EQ(icon->transform().parent(), &b->transform());
    Layout();
    // The parent alone would not show this: the icon must also leave the place where the pointer
    // let go of it.
    EXPECT_NEAR(icon->GetComponent<RectTransform>()->screenRect().center().x, Center({100, 0}).x, 0.01f);

    // A short move under the drag threshold is a click, not a drag.
    ASSERT_TRUE(UITestDriver::DragBy("Icon", {3, 0}));
    EXPECT_EQ(icon->ended, 1);
    // Dropped on nothing: the icon goes home.
    ASSERT_TRUE(UITestDriver::DragBy("Icon", {400, 200}));
    EXPECT_EQ(icon->ended, 2);
    EXPECT_EQ(icon->home, b);
}

TEST_F(UIEventTest, GamepadNavigationMovesTheSelectionAndSubmits) {
    int clicks[4] = {0, 0, 0, 0};
    Button* buttons[4];
    // Two by two grid.
    glm::vec2 pos[4] = {{-100, 50}, {100, 50}, {-100, -50}, {100, -50}};
    for (int i = 0; i < 4; ++i) buttons[i] = MakeButton("B" + std::to_string(i), Root(), pos[i], {80, 40}, &clicks[i]);
    buttons[3]->SetInteractable(false);
    Layout();
    events->SetFirstSelectedGameObject(buttons[0]->gameObject());
    // Feeds one press as raw input and runs a frame so that the event system handles it before the
    // next check.
    auto pad = [&](const char* control) {
        InputEvent e;
        e.type = InputEventType::PadButtonDown;
        e.control = control;
        RawInput::Get().Apply(e);
        Frames(1);
    };
    pad("dpad/right");  // nothing selected yet: the first selected object
    EXPECT_EQ(events->currentSelectedGameObject(), buttons[0]->gameObject());
    pad("dpad/right");
    EXPECT_EQ(events->currentSelectedGameObject(), buttons[1]->gameObject());
    pad("dpad/down");  // B3 below is not interactable: the nearest one below it is B2
    EXPECT_EQ(events->currentSelectedGameObject(), buttons[2]->gameObject());
    pad("dpad/left");  // nothing further left
    EXPECT_EQ(events->currentSelectedGameObject(), buttons[2]->gameObject());
    EXPECT_EQ(buttons[2]->currentState(), SelectionState::Selected);
    pad("buttonSouth");
    EXPECT_EQ(clicks[2], 1);
}

TEST_F(UIEventTest, StateTintsFollowThePointer) {
    auto* button = MakeButton("B", Root(), {0, 0}, {100, 100}, nullptr);
    // With navigation off, pressing does not leave the button selected. Otherwise the tint after
    // the pointer leaves would be the one for a selected button, not normalColor.
    button->navigation().mode = NavigationMode::None;
    Layout();
    // Reads the current tint at each call. The pointer checks run no frame in between, so those
    // tints have to switch at once.
    auto tint = [&] { return button->targetGraphic()->tint(); };
    EXPECT_EQ(tint(), button->colors().normalColor);
    events->PointerMove(-1, Center());
    EXPECT_EQ(tint(), button->colors().highlightedColor);
    events->PointerDown(-1, Center());
    EXPECT_EQ(tint(), button->colors().pressedColor);
    events->PointerUp(-1, Center());
    events->PointerMove(-1, Center({300, 0}));
    EXPECT_EQ(tint(), button->colors().normalColor);
    button->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(tint(), button->colors().disabledColor);
}

}  // namespace
