// Timed input events in a text file, replayed by --input-script and written by
// --record-input. The format is documented in docs/INPUT_SCRIPT.md.
#pragma once

#include <string>
#include <vector>

#include "Engine/Input/InputEvent.h"

namespace Engine {

struct TimedInputEvent {
    double time = 0.0;  // seconds of unscaled time since start
    InputEvent event;
};

class InputScript {
public:
    // Parses a whole script; on a bad line sets error ("line N: ...") and returns false.
    static bool Parse(const std::string& text, std::vector<TimedInputEvent>& out, std::string& error);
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
