// Value processors applied to a binding's or an action's value in order, and the
// "Name(param=value,...),Name2" lists that processors, interactions and
// composites are written in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

struct InputNameAndParameters {
    std::string name;
    std::map<std::string, std::string> parameters;

    // A numeric or boolean ("true"/"false") parameter; fallback when absent.
    // False with error set when present but not a number.
    bool TryGetFloat(const std::string& key, float fallback, float& out, std::string& error) const;

    // Parses a comma-separated list; an empty text gives an empty list.
    static bool TryParseList(const std::string& text, std::vector<InputNameAndParameters>& out, std::string& error);
};

enum class InputProcessorType { StickDeadzone, AxisDeadzone, InvertVector2, Invert, ScaleVector2, Scale };

struct InputProcessor {
    InputProcessorType type = InputProcessorType::Scale;
    float a = 0.0f;  // dead zone min, x scale or factor, invert x
    float b = 0.0f;  // dead zone max, y scale, invert y

    // Builds the processors of a list; false with error on an unknown name or bad parameter.
    static bool TryCreateList(const std::string& text, std::vector<InputProcessor>& out, std::string& error);
    glm::vec2 Apply(glm::vec2 value) const;
};

glm::vec2 ApplyProcessors(const std::vector<InputProcessor>& processors, glm::vec2 value);

}  // namespace Engine
