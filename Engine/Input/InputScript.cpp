#include "Engine/Input/InputScript.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "Engine/Input/RawInput.h"

namespace Engine {
namespace {

bool ParseFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

bool InputScript::Parse(const std::string& text, std::vector<TimedInputEvent>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    out.clear();
    while (std::getline(in, line)) {
        ++lineNo;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        float t = 0;
        if (!ParseFloat(w[0], t) || t < 0) return bad("expected a time in seconds, got '" + w[0] + "'");
        if (w.size() < 2) return bad("expected an event after the time");
        TimedInputEvent te;
        te.time = t;
        auto& e = te.event;
        const std::string& kind = w[1];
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
            } else if (w.size() >= 3 && w[2] == "pos") {
                if (!need(5) || !num(3, e.x) || !num(4, e.y)) return bad("usage: T mouse pos X Y");
                e.type = InputEventType::MouseMove;
            } else {
                return bad("usage: T mouse down|up|move|pos ...");
            }
        } else if (kind == "wheel") {
            if (!need(4) || !num(2, e.dx) || !num(3, e.dy)) return bad("usage: T wheel DX DY");
            e.type = InputEventType::MouseWheel;
        } else if (kind == "touch") {
            float id = 0;
            if (!need(6) || !num(3, id) || !num(4, e.x) || !num(5, e.y)) return bad("usage: T touch down|move|up ID X Y");
            if (w[2] == "down") e.type = InputEventType::TouchDown;
            else if (w[2] == "move") e.type = InputEventType::TouchMove;
            else if (w[2] == "up") e.type = InputEventType::TouchUp;
            else return bad("usage: T touch down|move|up ID X Y");
            e.id = static_cast<int>(id);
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
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return true;
}

std::string InputScript::FormatLine(const TimedInputEvent& te) {
    std::ostringstream o;
    o << std::fixed << std::setprecision(4) << te.time << ' ';
    o.unsetf(std::ios::floatfield);
    const auto& e = te.event;
    switch (e.type) {
        case InputEventType::KeyDown: o << "key down " << e.control; break;
        case InputEventType::KeyUp: o << "key up " << e.control; break;
        case InputEventType::MouseMove:
            if (e.dx != 0.0f || e.dy != 0.0f) o << "mouse move " << e.dx << ' ' << e.dy;
            else o << "mouse pos " << e.x << ' ' << e.y;
            break;
        case InputEventType::MouseButtonDown: o << "mouse down " << e.control; break;
        case InputEventType::MouseButtonUp: o << "mouse up " << e.control; break;
        case InputEventType::MouseWheel: o << "wheel " << e.dx << ' ' << e.dy; break;
        case InputEventType::TouchDown: o << "touch down " << e.id << ' ' << e.x << ' ' << e.y; break;
        case InputEventType::TouchMove: o << "touch move " << e.id << ' ' << e.x << ' ' << e.y; break;
        case InputEventType::TouchUp: o << "touch up " << e.id << ' ' << e.x << ' ' << e.y; break;
        case InputEventType::PadButtonDown: o << "pad down " << e.control; break;
        case InputEventType::PadButtonUp: o << "pad up " << e.control; break;
        case InputEventType::PadAxis: o << "pad axis " << e.control << ' ' << e.x; break;
        case InputEventType::PadAdded: o << "pad added " << e.control; break;
        case InputEventType::PadRemoved: o << "pad removed " << e.control; break;
        case InputEventType::Quit: o << "quit"; break;
    }
    return o.str();
}

bool InputScriptPlayer::DeliverDue(double now) {
    bool quit = false;
    // A small tolerance so "1.0" is due in the frame that ends at 1.0 despite rounding.
    while (_next < _events.size() && _events[_next].time <= now + 1e-6) {
        const auto& e = _events[_next++].event;
        if (e.type == InputEventType::Quit) quit = true;
        RawInput::Get().Apply(e);
    }
    return quit;
}

}  // namespace Engine
