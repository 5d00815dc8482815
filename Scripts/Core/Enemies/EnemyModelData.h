// An enemy's model as data: named parts in a hierarchy, each a few boxes and wedges
// turning about its pivot, the body's collider box, and the clip set that animates
// the parts (Assets/Data/Enemies/Models/, written by the enemy model tool).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Worlds/Visuals/ItemModelData.h"

namespace Engine {
class PartAnimationSet;
class Transform;
}  // namespace Engine

namespace Tolvarin::Core::Enemies {

struct EnemyModelPart {
    std::string Name;
    std::string Parent;  // empty: the model's root
    glm::vec3 Pivot{0.0f};  // model space
    std::vector<Worlds::ItemModelPart> Boxes;  // model space, as posed at rest

    void Read(const Engine::AssetReader& r);
};

class EnemyModelData : public Engine::DataAsset {
public:
    std::vector<EnemyModelPart> Parts;
    glm::vec3 ColliderCenter{0.0f, 0.5f, 0.0f};
    glm::vec3 ColliderSize{1.0f};
    const Engine::PartAnimationSet* Animation = nullptr;

    void Read(const Engine::AssetReader& r) override;
    // Builds the parts as children of parent; returns each part's transform by name.
    std::vector<std::pair<std::string, Engine::Transform*>> Build(Engine::Transform& parent) const;
};

}  // namespace Tolvarin::Core::Enemies
