/*
 * Turns shader text into a Shader and keeps the results by name. Find looks in the cache first,
 * then reads the file and hands it to TryParse, which walks it line by line. Comment lines at the
 * top fill the render state and the default values, include lines are replaced by the text they
 * name, and the other lines go into the source. One byte budget is shared by all includes of a
 * shader, passed down by reference through the recursion. The first bad line stops the parse with
 * a reason.
 */
#include "Engine/Rendering/Shader.h"

#include <charconv>
#include <map>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"

namespace Engine {
namespace {

// Carriage returns go too, so a line from a file with CRLF endings still matches its keywords.
// Blank input gives an empty string.
std::string Trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// Leaves `out` as it was when the word is neither of the two; the match is case-sensitive.
bool ParseOnOff(const std::string& v, bool& out) {
    if (v == "on") out = true;
    else if (v == "off") out = false;
    else return false;
    return true;
}

// One "// key: value" line; false when the value is not understood.
bool ApplyStateLine(const std::string& key, const std::string& value, RenderState& s) {
    if (key == "queue") {
        static const std::map<std::string, int> names{{"Background", RenderQueue::Background},
                                                      {"Geometry", RenderQueue::Geometry},
                                                      {"AlphaTest", RenderQueue::AlphaTest},
                                                      {"Transparent", RenderQueue::Transparent},
                                                      {"Overlay", RenderQueue::Overlay}};
        auto it = names.find(value);
        if (it != names.end()) {
            s.queue = it->second;
            return true;
        }
        int q = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), q);
        // The number must use up the whole value: "2450" passes, "2450x" stops at the x and is
        // refused.
        if (ec != std::errc() || p != value.data() + value.size()) return false;
        s.queue = q;
        return true;
    }
    if (key == "blend") {
        if (value == "off") s.blend = BlendMode::Off;
        else if (value == "alpha") s.blend = BlendMode::Alpha;
        else if (value == "additive") s.blend = BlendMode::Additive;
        else if (value == "premultiplied") s.blend = BlendMode::Premultiplied;
        else return false;
        return true;
    }
    if (key == "zwrite") return ParseOnOff(value, s.zWrite);
    if (key == "ztest") return ParseOnOff(value, s.zTest);
    if (key == "cull") {
        if (value == "back") s.cull = CullMode::Back;
        else if (value == "front") s.cull = CullMode::Front;
        else if (value == "off") s.cull = CullMode::Off;
        else return false;
        return true;
    }
    if (key == "fog") {
        if (value != "covers") return false;
        s.fogCovers = true;
        return true;
    }
    if (key == "offset") {
        std::istringstream in(value);
        std::string rest;
        // Both numbers are required and nothing may follow them, so "-1 -1" passes while "-1" and
        // "-1 -1 0" fail.
        if (!(in >> s.offsetFactor >> s.offsetUnits) || (in >> rest)) return false;
        return true;
    }
    return true;  // other comments are just comments
}

// Has the signature of Shader::IncludeReader, so Find uses it for the main file and passes it on
// for the includes.
bool ReadShaderFile(const std::string& file, std::string& text, std::string& error) {
    return Files::ReadAll(Paths::AssetsPath() + "/Shaders/" + file, text, &error);
}

std::map<std::string, std::shared_ptr<Shader>>& Cache() {
    static std::map<std::string, std::shared_ptr<Shader>> c;
    return c;
}

// A shader with its includes resolved stays below this; each include counts as a line
// of its own, so files that include each other many times over cannot fan out.
constexpr std::size_t MaxExpandedBytes = 1 << 20;
// Charged even for an empty file: 1048576 / 256 allows at most 4096 includes in one shader.
constexpr std::size_t IncludeCost = 256;

// Compares before subtracting because the budget is unsigned and would wrap round to a huge value.
// Spending exactly what is left is allowed.
bool Spend(std::size_t bytes, std::size_t& budget, std::string& error) {
    if (bytes > budget) {
        error = "the shader with its includes grows past " + std::to_string(MaxExpandedBytes) + " bytes";
        return false;
    }
    budget -= bytes;
    return true;
}

// One `#include "File.glsl"` line: the file's text with its own includes resolved.
bool ResolveInclude(const std::string& line, Shader::IncludeReader include, int depth, std::size_t& budget, std::string& out,
                    std::string& error) {
    auto q1 = line.find('"');
    auto q2 = line.rfind('"');
    // Needs two different quotes with something between them. In `#include "a"` they sit at 9 and
    // 11, which gives a one-character name; `""` or a single quote fails.
    if (q1 == std::string::npos || q2 <= q1 + 1 || !include) {
        error = "bad #include";
        return false;
    }
    std::string file = line.substr(q1 + 1, q2 - q1 - 1);
    if (file.find("..") != std::string::npos || file.find('/') != std::string::npos) {
        error = "includes must name a file of the shader folder";
        return false;
    }
    // The shader's own includes are depth 0, so a chain of four files passes and a fifth is
    // refused. This also ends a file that includes itself.
    if (depth >= 4) {
        error = "includes nest too deep at " + file;
        return false;
    }
    if (!Spend(IncludeCost, budget, error)) return false;
    std::string text, incError;
    if (!include(file, text, incError)) {
        error = "include " + file + ": " + incError;
        return false;
    }
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
        // Only include lines are interpreted in an included file; state comments and the like are
        // copied as plain text.
        if (Trim(l).rfind("#include", 0) == 0) {
            std::string nested;
            if (!ResolveInclude(Trim(l), include, depth + 1, budget, nested, error)) return false;
            out += nested;
        } else {
            // The extra byte is the newline that getline took off and the next line puts back.
            if (!Spend(l.size() + 1, budget, error)) return false;
            out += l + "\n";
        }
    }
    return true;
}

}  // namespace

// `out` is assigned only on success, so a failed parse leaves the caller's pointer alone. The
// constructor is private, which rules out make_shared here.
bool Shader::TryParse(std::string name, std::string_view text, IncludeReader include, std::shared_ptr<Shader>& out, std::string& error) {
    auto shader = std::shared_ptr<Shader>(new Shader());
    shader->_name = std::move(name);
    std::ostringstream src;
    std::istringstream in{std::string(text)};
    std::string line;
    bool header = true;
    int lineNo = 0;
    std::size_t budget = MaxExpandedBytes;
    while (std::getline(in, line)) {
        ++lineNo;
        std::string t = Trim(line);
        if (header && t.rfind("//", 0) == 0) {
            std::string body = Trim(std::string_view(t).substr(2));
            auto colon = body.find(':');
            // The key must be one word unless it begins with "default ". "queue: Geometry" has its
            // colon at 5 and its first space at 6, so it counts; "Note that: x" has a space before
            // the colon and stays prose.
            if (colon != std::string::npos && colon > 0 && (body.find(' ') > colon || body.rfind("default ", 0) == 0)) {
                std::string key = Trim(std::string_view(body).substr(0, colon));
                std::string value = Trim(std::string_view(body).substr(colon + 1));
                if (key.rfind("default ", 0) == 0) {
                    std::istringstream nums(value);
                    glm::vec4 v(0.0f);
                    int n = 0;
                    float f = 0.0f;
                    while (n < 4 && nums >> f) v[n++] = f;
                    std::string rest;
                    // An empty value fails, and so does a fifth number, which is still unread when
                    // the loop stops at four.
                    if (n == 0 || (nums >> rest)) {
                        error = "line " + std::to_string(lineNo) + ": bad default \"" + value + "\"";
                        return false;
                    }
                    int id = PropertyToID(Trim(std::string_view(key).substr(8)));
                    // One number is stored as a float, two or more as a vector with the missing
                    // components zero: "0.5 0.5" becomes (0.5, 0.5, 0, 0).
                    if (n == 1) shader->_defaults.SetFloat(id, v.x);
                    else shader->_defaults.SetVector(id, v);
                } else if (!ApplyStateLine(key, value, shader->_state)) {
                    error = "line " + std::to_string(lineNo) + ": bad " + key + " value \"" + value + "\"";
                    return false;
                }
            }
            src << line << "\n";
            continue;
        }
        // Blank lines don't end the header, but the first line of code does, a #version line
        // included. State lines after it are ordinary comments.
        if (!t.empty()) header = false;
        if (t.rfind("#version", 0) == 0) {
            // The empty line keeps the lines that follow at the same count.
            src << "\n";  // the loader writes its own
            continue;
        }
        if (t.rfind("#include", 0) == 0) {
            std::string inc;
            if (!ResolveInclude(t, include, 0, budget, inc, error)) {
                // The number is that of the include line in the main file, even when the fault
                // lies in a nested one.
                error = "line " + std::to_string(lineNo) + ": " + error;
                return false;
            }
            src << inc;
            continue;
        }
        src << line << "\n";
    }
    shader->_source = src.str();
    out = std::move(shader);
    return true;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    std::shared_ptr<Shader> shader;
    std::string text, error;
    std::string file = name + ".glsl";
    if (name.find("..") != std::string::npos || !ReadShaderFile(file, text, error) ||
        !TryParse(name, text, ReadShaderFile, shader, error)) {
        Log::Error("Shader " + name + " not loaded from " + Paths::AssetsPath() + "/Shaders/" + file + ": " + error);
        shader = nullptr;
    }
    // A failure is cached as null as well, so later calls return it without reading or logging
    // again until ClearCache.
    cache[name] = shader;
    return shader;
}

void Shader::ClearCache() { Cache().clear(); }

PropertySheet& Shader::globals() {
    static PropertySheet g;
    return g;
}

// A name that was never set reads as zero, and asking for it still gives it an id.
glm::vec4 Shader::GetGlobalVector(std::string_view name) {
    const ShaderProperty* p = globals().Find(PropertyToID(name));
    return p ? p->vector : glm::vec4(0.0f);
}

}  // namespace Engine
