// What the player's attack can hurt: enemies and floating barrels. A collider on
// the attackable layer with this beside it takes the attack ray's hit.
#pragma once

namespace Tolvarin::Core {

class IDamageableEntity {
public:
    virtual ~IDamageableEntity() = default;
    virtual float Health() const = 0;
    virtual float MaxHealth() const = 0;
    virtual void TakeDamage(float damage) = 0;
};

}  // namespace Tolvarin::Core
