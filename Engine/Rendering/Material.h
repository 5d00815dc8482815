// A shader with named property values. Materials are shared by the renderers that
// use them, so changing a shared material's colour changes every user;
// MeshRenderer::material() makes a renderer its own copy first.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Engine {

class Texture;

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    Material(const Material& other) = default;  // a copy with its own values
    Material& operator=(const Material&) = default;

    const std::shared_ptr<Shader>& shader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) { _shader = std::move(shader); ++_version; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The queue the shader gives unless set here (-1 restores the shader's).
    int renderQueue() const;
    void SetRenderQueue(int queue) { _queue = queue; ++_version; }

    // "_Color" and "_MainTex", what most shaders call their tint and main texture.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    void SetColor(std::string_view name, const Color& c) { _props.SetColor(PropertyToID(name), c); ++_version; }
    void SetFloat(std::string_view name, float v) { _props.SetFloat(PropertyToID(name), v); ++_version; }
    void SetVector(std::string_view name, const glm::vec4& v) { _props.SetVector(PropertyToID(name), v); ++_version; }
    void SetMatrix(std::string_view name, const glm::mat4& m) { _props.SetMatrix(PropertyToID(name), m); ++_version; }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { _props.SetTexture(PropertyToID(name), std::move(t)); ++_version; }
    // Unset colours read white, unset floats and vectors zero.
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return _props.Has(PropertyToID(name)); }

    const PropertySheet& properties() const { return _props; }
    // Bumped by every change; lets a backend skip re-sending an unchanged material.
    std::uint64_t version() const { return _version; }

private:
    std::shared_ptr<Shader> _shader;
    std::string _name;
    PropertySheet _props;
    int _queue = -1;
    std::uint64_t _version = 1;
};

}  // namespace Engine
