// Input scripts: parsing, errors with line numbers, lossless lines and timed replay.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/InputScript.h"
#include "Engine/Input/RawInput.h"
#include "Support/InputPrinting.h"

using namespace Engine;

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a parse
// error it still returns whatever was read, so callers assert the size before they index.
std::vector<TimedInputEvent> ParseOk(const std::string& text) {
    std::vector<TimedInputEvent> out;
    std::string error;
    EXPECT_TRUE(InputScript::Parse(text, out, error)) << error;
    return out;
}

TEST(InputScriptTest, ParsesEveryKindOfEvent) {
    auto events = ParseOk(
        "# a comment line\n"
        "0.5 key down space   # trailing comment\n"
        "\n"
        "  0.75\tkey up space\n"
        "1 mouse down leftButton\n"
        "1 mouse up leftButton\n"
        "1.25 mouse move 3 -4\n"
        "1.5 mouse pos 640 360\n"
        "1.5 mouse pos 10 20 1.5 -2\n"
        "2 wheel 0 -1\n"
        "2 touch down 1 100 200\n"
        "2 touch move 1 110 210\n"
        "2 touch up 1 110 210\n"
        "3 pad added Virtual Pad 2\n"
        "3 pad down buttonSouth\n"
        "3 pad up dpad/up\n"
        "3 pad axis leftStick/x -0.5\n"
        "3 pad removed Virtual Pad 2\n"
        "4 quit\n");
    // The comment and the blank line yield no event, so 19 lines give 17 events and indexes run
    // two behind the lines once both are past.
    ASSERT_EQ(events.size(), 17u);
    EXPECT_DOUBLE_EQ(events[0].time, 0.5);
    EXPECT_EQ(events[0].event.type, InputEventType::KeyDown);
    EXPECT_EQ(events[0].event.control, "space");
    EXPECT_EQ(events[1].event.type, InputEventType::KeyUp);
    EXPECT_EQ(events[2].event.type, InputEventType::MouseButtonDown);
    EXPECT_EQ(events[2].event.control, "leftButton");
    EXPECT_EQ(events[4].event.type, InputEventType::MouseMove);
    EXPECT_EQ(events[4].event.dx, 3.0f);
    EXPECT_EQ(events[4].event.dy, -4.0f);
    // The short move form gives a delta and no position. The mark tells the player to work out the
    // position when the event is delivered.
    EXPECT_EQ(events[4].fill, TimedInputEvent::Fill::PositionFromDelta);
    // The reverse case: a position without a delta. With all four numbers, as in the next line of
    // the script, nothing is left to fill in.
    EXPECT_EQ(events[5].fill, TimedInputEvent::Fill::DeltaFromPosition);
    EXPECT_EQ(events[5].event.x, 640.0f);
    EXPECT_EQ(events[6].fill, TimedInputEvent::Fill::None);
    EXPECT_EQ(events[6].event.dx, 1.5f);
    EXPECT_EQ(events[7].event.type, InputEventType::MouseWheel);
    // Wheel amounts are kept in dx and dy, not in x and y.
    EXPECT_EQ(events[7].event.dy, -1.0f);
    EXPECT_EQ(events[8].event.type, InputEventType::TouchDown);
    EXPECT_EQ(events[8].event.id, 1);
    EXPECT_EQ(events[8].event.y, 200.0f);
    EXPECT_EQ(events[10].event.type, InputEventType::TouchUp);
    EXPECT_EQ(events[11].event.type, InputEventType::PadAdded);
    EXPECT_EQ(events[11].event.control, "Virtual Pad 2") << "a device name may hold spaces";
    EXPECT_EQ(events[13].event.control, "dpad/up");
    EXPECT_EQ(events[14].event.type, InputEventType::PadAxis);
    // An axis has a single value, which is stored in x.
    EXPECT_EQ(events[14].event.x, -0.5f);
    EXPECT_EQ(events[16].event.type, InputEventType::Quit);
}

TEST(InputScriptTest, EventsAreSortedByTimeKeepingFileOrderForEqualTimes) {
    // Sorted by time this gives a down, a up, b down, b up. If equal times could change places, a
    // key might be released before it is pressed and then stay down.
    auto events = ParseOk("2 key down b\n1 key down a\n2 key up b\n1 key up a\n");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].event.control, "a");
    EXPECT_EQ(events[0].event.type, InputEventType::KeyDown);
    EXPECT_EQ(events[1].event.type, InputEventType::KeyUp);
    EXPECT_EQ(events[2].event.control, "b");
    EXPECT_EQ(events[3].event.type, InputEventType::KeyUp);
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirNumber) {
    const struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"key down a", "line 1: expected a time"},
        {"-1 key down a", "line 1: expected a time"},
        {"nan key down a", "line 1: expected a time"},
        {"1s key down a", "line 1: expected a time"},
        {"# fine\n1 key down a\n2", "line 3: expected an event"},
        {"1 key press a", "line 1: usage: T key down|up NAME"},
        {"1 key down", "line 1: usage: T key"},
        {"1 key down a b", "line 1: usage: T key"},
        {"1 mouse click leftButton", "usage: T mouse"},
        {"1 mouse move 3", "usage: T mouse move DX DY"},
        {"1 mouse move 3 x", "usage: T mouse move DX DY"},
        {"1 mouse pos 1 2 3", "usage: T mouse pos X Y [DX DY]"},
        {"1 mouse pos 1 2 3 4 5", "usage: T mouse pos"},
        {"1 wheel 1", "usage: T wheel DX DY"},
        {"1 touch down 1.5 1 2", "usage: T touch"},
        {"1 touch tap 1 1 2", "usage: T touch"},
        {"1 touch down 1 1", "usage: T touch"},
        {"1 pad axis leftStick/x", "usage: T pad axis CONTROL VALUE"},
        {"1 pad axis leftStick/x big", "usage: T pad axis"},
        {"1 pad added", "usage: T pad added|removed NAME"},
        {"1 pad wiggle", "usage: T pad"},
        {"1 quit now", "usage: T quit"},
        {"1 jump", "line 1: unknown event 'jump'"},
    };
    for (const auto& c : cases) {
        std::vector<TimedInputEvent> out;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, out, error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(InputScriptTest, FormattedLinesParseBackToTheSameEvent) {
    // The defaults let each entry give only the fields its kind of event uses. Formatting drops
    // the others, so a value set there would not come back.
    auto make = [](double t, InputEventType type, std::string control, float x = 0, float y = 0, float dx = 0,
                   float dy = 0, int id = 0) {
        TimedInputEvent te;
        te.time = t;
        te.event = InputEvent{type, std::move(control), x, y, dx, dy, id};
        return te;
    };
    // The list is in order of time because parsing sorts, and the results are compared index by
    // index below.
    std::vector<TimedInputEvent> events = {
        make(0.016667, InputEventType::KeyDown, "leftShift"),
        make(1.0 / 3.0, InputEventType::MouseMove, "", 640.125f, 0.1f, -3.3333333f, 1e-7f),
        make(0.5, InputEventType::KeyUp, "f"),
        make(2, InputEventType::MouseButtonDown, "rightButton"),
        make(2, InputEventType::MouseButtonUp, "rightButton"),
        make(3, InputEventType::MouseWheel, "", 0, 0, 0.5f, -120.0f),
        make(4, InputEventType::TouchDown, "", 10.5f, 20.25f, 0, 0, 3),
        make(4, InputEventType::TouchMove, "", 11.5f, 21.25f, 0, 0, 3),
        make(4, InputEventType::TouchUp, "", 12.5f, 22.25f, 0, 0, 3),
        make(5, InputEventType::PadAdded, "Virtual Pad"),
        make(5, InputEventType::PadButtonDown, "buttonSouth"),
        make(5, InputEventType::PadButtonUp, "buttonSouth"),
        make(5, InputEventType::PadAxis, "rightTrigger", 0.7071068f),
        make(5, InputEventType::PadRemoved, "Virtual Pad"),
        make(100000.25, InputEventType::Quit, ""),
    };
    std::string text;
    for (auto& e : events) text += InputScript::FormatLine(e) + "\n";
    auto back = ParseOk(text);
    ASSERT_EQ(back.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The numbers must match exactly, so values such as -3.3333333f and 1e-7f need enough
        // digits in the text to give back the same float.
        EXPECT_EQ(back[i].event, events[i].event) << InputScript::FormatLine(events[i]);
        // Times are written with six decimals, so they may be off by half of the last one: 1/3
        // becomes 0.333333, about 3.3e-7 too low.
        EXPECT_NEAR(back[i].time, events[i].time, 5e-7) << InputScript::FormatLine(events[i]);
    }
    // Short forms keep their form.
    auto shortForms = ParseOk("1 mouse move 3 4\n2 mouse pos 5 6\n");
    // A completed form would fix a position that was never given, and on replay the move would no
    // longer start from where the pointer is.
    EXPECT_EQ(InputScript::FormatLine(shortForms[0]), "1.000000 mouse move 3 4");
    EXPECT_EQ(InputScript::FormatLine(shortForms[1]), "2.000000 mouse pos 5 6");
}

TEST(InputScriptTest, TheDocumentedExampleParses) {
    std::ifstream in(TOLVARIN_SOURCE_DIR "/docs/INPUT_SCRIPT.md");
    ASSERT_TRUE(in) << "docs/INPUT_SCRIPT.md";
    std::string line, example;
    bool inExample = false;
    while (std::getline(in, line)) {
        // The example runs from its heading to the next second-level one. The four spaces of
        // indent stay in the collected lines, since the parser accepts leading blanks.
        if (line.rfind("## ", 0) == 0) inExample = line == "## Example";
        else if (inExample && line.rfind("    ", 0) == 0 && line.find("tolvarin ") == std::string::npos)
            example += line + "\n";
    }
    auto events = ParseOk(example);
    ASSERT_EQ(events.size(), 13u) << example;
    EXPECT_EQ(events.back().event.type, InputEventType::Quit);
}

// RawInput is one shared object, so keys and pointer position are cleared before and after each
// test. The pointer test counts on starting at 0, 0.
class InputScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { RawInput::Get().Reset(); }
    void TearDown() override { RawInput::Get().Reset(); }
};

TEST_F(InputScriptPlayerTest, DeliversEventsWhenTheirTimeIsReached) {
    auto events = ParseOk("0.5 key down space\n1.0 key up space\n1.0 quit\n");
    InputScriptPlayer player(events);
    auto& input = RawInput::Get();
    EXPECT_FALSE(player.DeliverDue(0.49));
    EXPECT_FALSE(input.IsDown(KeyControl("space")));
    // Thirty steps of 1/60 add up to a hair under 0.5; that frame still gets the event.
    double t = 0;
    // Adds up time as a frame loop would, rounding included. Comparing against exactly 0.5 would
    // deliver the key one frame late.
    for (int i = 0; i < 30; ++i) t += 1.0 / 60.0;
    EXPECT_FALSE(player.DeliverDue(t));
    EXPECT_TRUE(input.IsDown(KeyControl("space")));
    // Only the first of the three events was due.
    EXPECT_EQ(player.delivered(), 1u);
    // The key release and the quit share this time, and both are delivered in the one call. The
    // result is true because of the quit; the earlier calls returned false.
    EXPECT_TRUE(player.DeliverDue(1.0)) << "a quit event ends the run";
    EXPECT_FALSE(input.IsDown(KeyControl("space")));
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptPlayerTest, ShortPointerFormsAreCompletedFromThePointerPosition) {
    auto events = ParseOk("0 mouse pos 100 50\n0 mouse move 5 -5\n0 mouse pos 90 40\n");
    std::vector<InputEvent> seen;
    // The token must stay in scope until the events have been delivered, or the handler would be
    // gone before the first one.
    auto sub = RawInput::Get().onEvent.Subscribe([&](const InputEvent& e) { seen.push_back(e); });
    InputScriptPlayer player(events);
    player.DeliverDue(0);
    ASSERT_EQ(seen.size(), 3u);
    // The pointer starts at 0, 0, so the delta equals the position.
    EXPECT_EQ(seen[0], (InputEvent{InputEventType::MouseMove, "", 100, 50, 100, 50, 0}));
    // Position from delta: 100 + 5 and 50 - 5.
    EXPECT_EQ(seen[1], (InputEvent{InputEventType::MouseMove, "", 105, 45, 5, -5, 0}));
    // Delta from position: 90 - 105 is -15 and 40 - 45 is -5. It is taken from where the previous
    // move left the pointer, so events must be completed one by one on delivery and not all in
    // advance.
    EXPECT_EQ(seen[2], (InputEvent{InputEventType::MouseMove, "", 90, 40, -15, -5, 0}));
    EXPECT_EQ(RawInput::Get().mousePosition(), glm::vec2(90, 40));
    // 100 + 5 - 15 is 90 and 50 - 5 - 5 is 40. The sum equals the position because the pointer
    // started at the origin.
    EXPECT_EQ(RawInput::Get().mouseDelta(), glm::vec2(90, 40)) << "deltas add up within a frame";
}

}  // namespace

TEST(InputScriptTest, AByteOrderMarkIsSkippedAndAnyTimeFormatsReadably) {
    // The literal is split because a hex escape takes in all hex digits that follow, so the 0 of
    // "0.5" would become part of the last byte.
    auto events = ParseOk("\xEF\xBB\xBF" "0.5 key down w\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event.control, "w");
    // A time far past any run once lost its end, and with it the space after it.
    auto far = ParseOk("2e83 key down w\n");
    // With six decimals, 2e83 has 84 digits before the point, so a small fixed buffer would cut
    // the line short. Parsing it again shows that the event after the time survived.
    auto back = ParseOk(InputScript::FormatLine(far[0]) + "\n");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].event, far[0].event);
}
