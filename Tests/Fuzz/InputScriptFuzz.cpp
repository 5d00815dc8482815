// Input scripts: refused with a line or read; the formatted events parse back equal.
#include "FuzzSupport.h"
#include "Engine/Input/InputScript.h"

// What Parse accepts is formatted, parsed again and formatted once more. The two texts are
// compared, not the events, so the input's own spacing or comments don't matter. An input without
// events gives empty text, which must parse too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::vector<Engine::TimedInputEvent> events, again;
    std::string error;
    if (!Engine::InputScript::Parse(Fuzz::Text(data, size), events, error)) return 0;
    std::string text;
    for (const auto& e : events) text += Engine::InputScript::FormatLine(e) + "\n";
    Fuzz::Require(Engine::InputScript::Parse(text, again, error), "formatted lines parse");
    std::string twice;
    for (const auto& e : again) twice += Engine::InputScript::FormatLine(e) + "\n";
    Fuzz::Require(twice == text, "format then parse keeps the events");
    return 0;
}
