// A shader program in GLSL ES 3.00 from Assets/Shaders/<name>.glsl: one file holds
// both stages (the loader compiles it once with VERTEX and once with FRAGMENT
// defined) and, in comment lines at the top, the fixed render state:
//   // queue: Geometry | AlphaTest | Transparent | Background | Overlay | <number>
//   // blend: off | alpha | additive | premultiplied
//   // zwrite: on | off      // ztest: on | off      // cull: back | front | off
//   // offset: <factor> <units>  (depth offset, negative pulls toward the camera)
//   // default _Color: 1 1 1 1      (a value used when neither material nor globals set it)
// `#include "File.glsl"` pulls in another file of the folder (one level).
// Global properties are values every shader sees unless its material sets its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Rendering/GpuObject.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Engine {

// Draw order buckets; a material may move itself to any number.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

enum class BlendMode { Off, Alpha, Additive, Premultiplied };
enum class CullMode { Back, Front, Off };

struct RenderState {
    int queue = RenderQueue::Geometry;
    BlendMode blend = BlendMode::Off;
    bool zWrite = true;
    bool zTest = true;
    CullMode cull = CullMode::Back;
    float offsetFactor = 0.0f;
    float offsetUnits = 0.0f;
    // Past the fog's end it is the fog's colour whatever lies behind ("fog: covers"),
    // so a mesh wholly past it need not be drawn.
    bool fogCovers = false;
};

class Shader : public GpuObject {
public:
    // Parses the state lines and resolves includes through the loader given (the
    // folder of the shader files in the game); false with a reason on bad text.
    using IncludeReader = bool (*)(const std::string& file, std::string& text, std::string& error);
    static bool TryParse(std::string name, std::string_view text, IncludeReader include, std::shared_ptr<Shader>& out, std::string& error);
    // A shipped shader by name ("Lit"), loaded once; null (logged once) when missing or bad.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static void ClearCache();

    const std::string& name() const { return _name; }
    const std::string& source() const { return _source; }  // includes resolved, no #version
    const RenderState& state() const { return _state; }
    // Values from the "default" lines.
    const PropertySheet& defaults() const { return _defaults; }

    // --- Global properties
    static void SetGlobalFloat(std::string_view name, float v) { globals().SetFloat(PropertyToID(name), v); }
    static void SetGlobalVector(std::string_view name, const glm::vec4& v) { globals().SetVector(PropertyToID(name), v); }
    static void SetGlobalColor(std::string_view name, const Color& c) { globals().SetColor(PropertyToID(name), c); }
    static void SetGlobalMatrix(std::string_view name, const glm::mat4& m) { globals().SetMatrix(PropertyToID(name), m); }
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> t) { globals().SetTexture(PropertyToID(name), std::move(t)); }
    static glm::vec4 GetGlobalVector(std::string_view name);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalVector(name).x; }
    static PropertySheet& globals();

private:
    Shader() = default;
    std::string _name;
    std::string _source;
    RenderState _state;
    PropertySheet _defaults;
};

}  // namespace Engine
