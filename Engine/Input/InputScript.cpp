/*
 * Reads timed input events from text, writes them back as text lines, and feeds them into RawInput
 * as time advances. Parse handles one event per line, checks word counts and numbers before
 * storing anything, and sorts the result by time. The player depends on that order, because it
 * walks the events with a single forward index and stops at the first one not yet due. Pointer
 * motions given only by delta or only by position are marked during parsing and completed at
 * delivery, when the pointer's position is known.
 */
#include "Engine/Input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "Engine/Input/RawInput.h"

namespace Engine {
namespace {

bool ParseFloat(const std::string& s, float& out) {
    // from_chars ignores the locale, so the decimal separator is always a point. The end check
    // rejects trailing characters such as in "1.5s", and isfinite rejects "inf" and "nan", which
    // from_chars accepts.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool ParseTime(const std::string& s, double& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Negative times are refused as well, since script time counts from the start.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out) && out >= 0.0;
}

bool ParseId(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Shortest text that reads back as the same float.
std::string FloatText(float v) {
    char buf[32];
    // to_chars writes no terminating null, so the string is built from the range up to end. The
    // shortest form of a float fits well within 32 characters.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

bool InputScript::Parse(const std::string& text, std::vector<TimedInputEvent>& out, std::string& error) {
    // Editors may open the file with a UTF-8 byte-order mark; it is not part of line 1.
    const bool bom = text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    std::istringstream in(bom ? text.substr(3) : text);
    std::string line;
    int lineNo = 0;
    out.clear();
    while (std::getline(in, line)) {
        ++lineNo;
        auto hash = line.find('#');
        // A comment may follow an event on the same line; a line holding nothing else yields no
        // words and is skipped, yet still counts for the line numbers in errors.
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        // Splitting on white space also swallows the carriage return that Windows line endings
        // leave behind after getline.
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        // Always returns false, so a failing check can set the message and leave Parse in one
        // statement.
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        double t = 0;
        if (!ParseTime(w[0], t)) return bad("expected a time in seconds, got '" + w[0] + "'");
        if (w.size() < 2) return bad("expected an event after the time");
        TimedInputEvent te;
        te.time = t;
        auto& e = te.event;
        const std::string& kind = w[1];
        // Counts include the time and the event kind, so "1.0 key down NAME" has four words.
        auto need = [&](std::size_t n) { return w.size() == n; };
        auto num = [&](std::size_t i, float& v) { return i < w.size() && ParseFloat(w[i], v); };
        if (kind == "key") {
            if (!need(4) || (w[2] != "down" && w[2] != "up")) return bad("usage: T key down|up NAME");
            e.type = w[2] == "down" ? InputEventType::KeyDown : InputEventType::KeyUp;
            e.control = w[3];
        } else if (kind == "mouse") {
            if (w.size() >= 3 && (w[2] == "down" || w[2] == "up")) {
                if (!need(4)) return bad("usage: T mouse down|up BUTTON");
                e.type = w[2] == "down" ? InputEventType::MouseButtonDown : InputEventType::MouseButtonUp;
                e.control = w[3];
            } else if (w.size() >= 3 && w[2] == "move") {
                if (!need(5) || !num(3, e.dx) || !num(4, e.dy)) return bad("usage: T mouse move DX DY");
                e.type = InputEventType::MouseMove;
                te.fill = TimedInputEvent::Fill::PositionFromDelta;
            } else if (w.size() >= 3 && w[2] == "pos") {
                // Five words give a position only, and the player derives the delta from it. Seven
                // words give both halves, so fill stays None and the event is delivered as
                // written.
                if (need(5)) {
                    if (!num(3, e.x) || !num(4, e.y)) return bad("usage: T mouse pos X Y [DX DY]");
                    te.fill = TimedInputEvent::Fill::DeltaFromPosition;
                } else if (!need(7) || !num(3, e.x) || !num(4, e.y) || !num(5, e.dx) || !num(6, e.dy)) {
                    return bad("usage: T mouse pos X Y [DX DY]");
                }
                e.type = InputEventType::MouseMove;
            } else {
                return bad("usage: T mouse down|up|move|pos ...");
            }
        } else if (kind == "wheel") {
            if (!need(4) || !num(2, e.dx) || !num(3, e.dy)) return bad("usage: T wheel DX DY");
            e.type = InputEventType::MouseWheel;
        } else if (kind == "touch") {
            if (!need(6) || !ParseId(w[3], e.id) || !num(4, e.x) || !num(5, e.y))
                return bad("usage: T touch down|move|up ID X Y");
            if (w[2] == "down") e.type = InputEventType::TouchDown;
            else if (w[2] == "move") e.type = InputEventType::TouchMove;
            else if (w[2] == "up") e.type = InputEventType::TouchUp;
            else return bad("usage: T touch down|move|up ID X Y");
        } else if (kind == "pad") {
            if (w.size() >= 3 && (w[2] == "down" || w[2] == "up")) {
                if (!need(4)) return bad("usage: T pad down|up BUTTON");
                e.type = w[2] == "down" ? InputEventType::PadButtonDown : InputEventType::PadButtonUp;
                e.control = w[3];
            } else if (w.size() >= 3 && w[2] == "axis") {
                if (!need(5) || !num(4, e.x)) return bad("usage: T pad axis CONTROL VALUE");
                e.type = InputEventType::PadAxis;
                e.control = w[3];
            } else if (w.size() >= 3 && (w[2] == "added" || w[2] == "removed")) {
                // Names may contain spaces, so this checks a minimum rather than an exact count.
                // The words are joined again with single spaces, which shortens longer runs of
                // blanks.
                if (w.size() < 4) return bad("usage: T pad added|removed NAME");
                e.type = w[2] == "added" ? InputEventType::PadAdded : InputEventType::PadRemoved;
                std::string name;
                for (std::size_t i = 3; i < w.size(); ++i) name += (i > 3 ? " " : "") + w[i];
                e.control = name;
            } else {
                return bad("usage: T pad down|up|axis|added|removed ...");
            }
        } else if (kind == "quit") {
            if (!need(2)) return bad("usage: T quit");
            e.type = InputEventType::Quit;
        } else {
            return bad("unknown event '" + kind + "'");
        }
        out.push_back(std::move(te));
    }
    // The stable sort keeps file order for equal times, so a down and an up written for the same
    // moment aren't swapped.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return true;
}

std::string InputScript::FormatLine(const TimedInputEvent& te) {
    // Six decimals: rounding stays below the player's tolerance, so a recorded event
    // replays in the frame it was recorded in.
    // Sized for any time: a cut-off time would make the line unreadable.
    std::string o(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.6f ", te.time)) + 1, '\0');
    // The first snprintf call only measures. The buffer has one extra character for the
    // terminating null, which this resize drops again.
    o.resize(static_cast<std::size_t>(std::snprintf(o.data(), o.size(), "%.6f ", te.time)));
    const auto& e = te.event;
    auto f = [](float v) { return FloatText(v); };
    switch (e.type) {
        case InputEventType::KeyDown: o += "key down " + e.control; break;
        case InputEventType::KeyUp: o += "key up " + e.control; break;
        case InputEventType::MouseMove:
            // The fill mode selects the form, so a motion read from a short line is written back
            // short. Writing all four numbers for it would turn the unfilled zeros into real data
            // when read again.
            if (te.fill == TimedInputEvent::Fill::PositionFromDelta) o += "mouse move " + f(e.dx) + ' ' + f(e.dy);
            else if (te.fill == TimedInputEvent::Fill::DeltaFromPosition) o += "mouse pos " + f(e.x) + ' ' + f(e.y);
            else o += "mouse pos " + f(e.x) + ' ' + f(e.y) + ' ' + f(e.dx) + ' ' + f(e.dy);
            break;
        case InputEventType::MouseButtonDown: o += "mouse down " + e.control; break;
        case InputEventType::MouseButtonUp: o += "mouse up " + e.control; break;
        case InputEventType::MouseWheel: o += "wheel " + f(e.dx) + ' ' + f(e.dy); break;
        case InputEventType::TouchDown:
        case InputEventType::TouchMove:
        case InputEventType::TouchUp: {
            const char* phase = e.type == InputEventType::TouchDown ? "down" : e.type == InputEventType::TouchMove ? "move" : "up";
            o += std::string("touch ") + phase + ' ' + std::to_string(e.id) + ' ' + f(e.x) + ' ' + f(e.y);
            break;
        }
        case InputEventType::PadButtonDown: o += "pad down " + e.control; break;
        case InputEventType::PadButtonUp: o += "pad up " + e.control; break;
        case InputEventType::PadAxis: o += "pad axis " + e.control + ' ' + f(e.x); break;
        case InputEventType::PadAdded: o += "pad added " + e.control; break;
        case InputEventType::PadRemoved: o += "pad removed " + e.control; break;
        case InputEventType::Quit: o += "quit"; break;
    }
    return o;
}

bool InputScriptPlayer::DeliverDue(double now) {
    bool quit = false;
    // A small tolerance so "1.0" is due in the frame that ends at 1.0 despite rounding.
    auto& input = RawInput::Get();
    // Events are delivered in a batch when a frame spans several of them. The index moves on
    // before the event is applied, so no event is delivered twice.
    while (_next < _events.size() && _events[_next].time <= now + 1e-6) {
        const auto& te = _events[_next++];
        InputEvent e = te.event;
        // Short script forms give one half of a pointer motion; the other follows from
        // where the pointer is, as a window would report it.
        glm::vec2 at = input.mousePosition();
        // With the pointer at (10, 20), "mouse move 5 -3" gives the position (15, 17), and "mouse
        // pos 15 17" gives the delta (5, -3). The position is read anew for each event because an
        // earlier one in the same batch may have moved the pointer.
        if (te.fill == TimedInputEvent::Fill::PositionFromDelta) {
            e.x = at.x + e.dx;
            e.y = at.y + e.dy;
        } else if (te.fill == TimedInputEvent::Fill::DeltaFromPosition) {
            e.dx = e.x - at.x;
            e.dy = e.y - at.y;
        }
        // Quit doesn't end the loop; the remaining due events are still delivered, and the caller
        // learns of it from the return value.
        if (e.type == InputEventType::Quit) quit = true;
        input.Apply(e);
    }
    return quit;
}

}  // namespace Engine
