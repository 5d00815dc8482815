// Shader text with includes: the input is the shader and, after each line "----",
// one include file (I0.glsl, I1.glsl, ...). Refused with a reason or read, always
// within the expanded-size cap.
#include "FuzzSupport.h"
#include "Engine/Rendering/Shader.h"

namespace {

std::vector<std::string> g_parts;

bool Include(const std::string& file, std::string& text, std::string& error) {
    for (std::size_t i = 1; i < g_parts.size(); ++i) {
        if (file == "I" + std::to_string(i - 1) + ".glsl") {
            text = g_parts[i];
            return true;
        }
    }
    error = "missing";
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string text = Fuzz::Text(data, size);
    g_parts.clear();
    for (std::size_t at = 0;;) {
        std::size_t cut = text.find("\n----\n", at);
        g_parts.push_back(text.substr(at, cut == std::string::npos ? std::string::npos : cut - at));
        if (cut == std::string::npos) break;
        at = cut + 6;
    }
    std::shared_ptr<Engine::Shader> shader;
    std::string error;
    if (Engine::Shader::TryParse("Fuzz", g_parts[0], Include, shader, error))
        Fuzz::Require(shader->source().size() <= (2u << 20) + text.size(), "the expanded shader stays within its cap");
    return 0;
}
