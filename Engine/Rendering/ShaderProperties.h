// Named shader inputs: floats, vectors (colours are vectors), matrices and textures,
// keyed by interned property ids. Materials, per-draw property blocks and the global
// properties all keep their values in one of these.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Rendering/Color.h"

namespace Engine {

class Texture;

// The id of a property name; the same name always gives the same id.
int PropertyToID(std::string_view name);
const std::string& PropertyName(int id);

enum class PropertyType : std::uint8_t { Float, Vector, Matrix, Texture };

struct ShaderProperty {
    int id = -1;
    PropertyType type = PropertyType::Float;
    glm::vec4 vector{0.0f};  // a float lives in x
    glm::mat4 matrix{1.0f};
    std::shared_ptr<Texture> texture;
};

class PropertySheet {
public:
    void SetFloat(int id, float v);
    void SetVector(int id, const glm::vec4& v);
    void SetColor(int id, const Color& c) { SetVector(id, c.ToVec4()); }
    void SetMatrix(int id, const glm::mat4& m);
    void SetTexture(int id, std::shared_ptr<Texture> t);

    const ShaderProperty* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    void Remove(int id);
    void Clear() { _props.clear(); ++_version; }
    bool empty() const { return _props.empty(); }
    const std::vector<ShaderProperty>& all() const { return _props; }
    std::uint64_t version() const { return _version; }

private:
    ShaderProperty& Slot(int id, PropertyType type);
    std::vector<ShaderProperty> _props;  // few per sheet, so a flat list beats a map
    std::uint64_t _version = 1;
};

// Per-draw overrides for an immediate draw (Graphics::DrawMesh).
using MaterialPropertyBlock = PropertySheet;

}  // namespace Engine
