// A colour gradient as data assets author it: keys of a time 0..1 and a colour,
// {"Keys": [{"Time": 0.25, "Color": [r, g, b]}, ...]} (an alpha fourth is optional).
#pragma once

#include "Engine/Assets/AssetReader.h"
#include "Engine/Rendering/Color.h"

namespace Tolvarin::Core::Environment {

struct ColorGradientData {
    Engine::Gradient Value;

    void Read(const Engine::AssetReader& reader);
    Engine::Color Evaluate(float time) const { return Value.Evaluate(time); }
};

}  // namespace Tolvarin::Core::Environment
