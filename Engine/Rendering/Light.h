// A directional light shining along its object's forward axis (the sun, the moon).
// The renderer lights with the two brightest enabled ones.
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Color.h"

namespace Engine {

enum class LightType { Directional };

class Light : public Component {
public:
    static constexpr int MaxDirectional = 2;

    ~Light() override;
    LightType type() const { return _type; }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float intensity() const { return _intensity; }
    void SetIntensity(float i) { _intensity = i; }

    // Enabled lights on active objects, brightest first.
    static std::vector<Light*> activeLights();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType _type = LightType::Directional;
    Color _color = Color::White();
    float _intensity = 1.0f;
};

}  // namespace Engine
