// The ground of a creative world: everything below the world box is solid.
#pragma once

#include "Engine/Core/Component.h"
#include "Scripts/Core/Worlds/IWorldGround.h"

namespace Tolvarin::Game::Worlds {

class CreativeWorldGround : public Engine::Component, public Core::Worlds::IWorldGround {
public:
    void Init(Core::Players::IDudePlayer* /*targetPlayer*/) override {}
    bool HasBlockAt(glm::ivec3 cell) const override { return cell.y < 0; }
};

}  // namespace Tolvarin::Game::Worlds
