// The command line: the input's NUL-separated words as arguments; parsed or refused
// with an error, never a crash.
#include "FuzzSupport.h"
#include "App/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::vector<std::string> args;
    std::string text = Fuzz::Text(data, size), word;
    for (char c : text) {
        if (c == '\0') {
            args.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) args.push_back(word);
    auto cl = Tolvarin::App::ParseCommandLine(args);
    (void)Tolvarin::App::Usage();
    return 0;
}
