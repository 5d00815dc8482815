/*
 * Looks up a material's settings by turning a name into an ID and searching the property sheet,
 * with a default when nothing is found; the render queue falls back to the shader's, then to a
 * fixed one.
 */
#include "Engine/Rendering/Material.h"

namespace Engine {

Material::Material(std::shared_ptr<Shader> shader, std::string name) : _shader(std::move(shader)), _name(std::move(name)) {}

int Material::renderQueue() const {
    // Zero counts as set here; a negative value defers to the shader.
    if (_queue >= 0) return _queue;
    return _shader ? _shader->state().queue : RenderQueue::Geometry;
}

Color Material::GetColor(std::string_view name) const {
    const ShaderProperty* p = _props.Find(PropertyToID(name));
    return p ? Color::FromVec4(p->vector) : Color::White();
}

float Material::GetFloat(std::string_view name) const {
    const ShaderProperty* p = _props.Find(PropertyToID(name));
    return p ? p->vector.x : 0.0f;
}

glm::vec4 Material::GetVector(std::string_view name) const {
    const ShaderProperty* p = _props.Find(PropertyToID(name));
    return p ? p->vector : glm::vec4(0.0f);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const ShaderProperty* p = _props.Find(PropertyToID(name));
    return p ? p->texture : nullptr;
}

}  // namespace Engine
