// Timed input events in a text file, replayed by --input-script and written by
// --record-input. The format is documented in docs/INPUT_SCRIPT.md.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Input/InputEvent.h"

namespace Engine {

struct TimedInputEvent {
    // "mouse move DX DY" and "mouse pos X Y" give half of a motion; the player fills
    // in the other half from the pointer's position when it delivers the event.
    enum class Fill { None, PositionFromDelta, DeltaFromPosition };

    TimedInputEvent() = default;
    TimedInputEvent(double t, InputEvent e, Fill f = Fill::None) : time(t), event(std::move(e)), fill(f) {}

    double time = 0.0;  // seconds of unscaled time since start
    InputEvent event;
    Fill fill = Fill::None;

    bool operator==(const TimedInputEvent&) const = default;
};

class InputScript {
public:
    // Parses a whole script; on a bad line sets error ("line N: ...") and returns false.
    // Events come out sorted by time, lines with equal times in file order.
    static bool Parse(const std::string& text, std::vector<TimedInputEvent>& out, std::string& error);
    // One line without the newline; Parse reads it back as the same event.
    static std::string FormatLine(const TimedInputEvent& e);
};

// Feeds a parsed script into RawInput as time passes.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<TimedInputEvent> events) : _events(std::move(events)) {}
    // Delivers every event due at or before now; returns true when a quit event was delivered.
    bool DeliverDue(double now);
    std::size_t delivered() const { return _next; }
    bool finished() const { return _next >= _events.size(); }

private:
    std::vector<TimedInputEvent> _events;
    std::size_t _next = 0;
};

}  // namespace Engine
