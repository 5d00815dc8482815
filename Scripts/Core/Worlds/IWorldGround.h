// The solid ground below the world box: every cell with y < 0.
#pragma once

#include <glm/glm.hpp>

namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Core::Worlds {

class IWorldGround {
public:
    virtual ~IWorldGround() = default;
    virtual void Init(Players::IDudePlayer* targetPlayer) = 0;
    virtual bool HasBlockAt(glm::ivec3 cell) const = 0;
};

}  // namespace Tolvarin::Core::Worlds
