// Every model the tool writes, by its path under Assets/Data/Models without ".json".
#pragma once

#include <string>
#include <vector>

#include "Parts.h"

namespace Modeler {

struct NamedModel {
    std::string path;
    Model model;
};

std::vector<NamedModel> ThingModels();
std::vector<NamedModel> CharacterModels();
// The colour behind a character's portrait.
glm::vec4 Backdrop(const std::string& name);

}  // namespace Modeler
