// An island character: who they are (name, age, role, back-story, portrait), the
// prompt shown when aimed at, the cells they fill and the blocky body they wear.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Localization/LocalizedString.h"

namespace Tolvarin::Core::Worlds { class ItemModelData; }

namespace Tolvarin::Core::Characters {

class CharacterData : public Engine::DataAsset {
public:
    int Id = 0;
    std::string Icon;  // portrait sprite path
    glm::vec3 PositionOffset{0.5f, 0.0f, 0.5f};
    glm::ivec3 DefaultSize{1, 2, 1};
    // The body as a model of boxes (the mesh and its painted colours in one).
    const Worlds::ItemModelData* Model = nullptr;
    int Age = 0;
    Engine::LocalizedString _nameLocalized;
    Engine::LocalizedString _interactTextLocalized;
    Engine::LocalizedString _roleLocalized;
    Engine::LocalizedString _backStoryLocalized;

    std::string Name() const { return _nameLocalized.GetLocalizedString(); }
    std::string InteractText() const { return _interactTextLocalized.GetLocalizedString(); }
    std::string Role() const { return _roleLocalized.GetLocalizedString(); }
    std::string BackStory() const { return _backStoryLocalized.GetLocalizedString(); }

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Characters
