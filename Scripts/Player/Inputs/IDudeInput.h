// What the player controllers read from the input layer: interact and
// scheme-toggle events, flight ascent and descent, switching the input on and
// off, the flight and swim schemes, and the per-frame move, jump, attack, look,
// hand tap and hand hold.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Event.h"

namespace Tolvarin::Core::Players {

class IDudeInput {
public:
    virtual ~IDudeInput() = default;

    virtual Engine::Event<>& OnInteractEvent() = 0;
    virtual Engine::Event<>& OnSchemeToogleEvent() = 0;
    virtual bool AscentInput() const = 0;
    virtual bool DescentInput() const = 0;
    // Disable holds the input off (a respawn or sleep sequence); Enable releases that
    // hold. Both are idempotent.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void RefreshFlyScheme(bool isFlying, bool canFly) = 0;
    virtual void RefreshSwimScheme(bool isInWater, bool isBelowWater) = 0;
    virtual glm::vec2 GetMoveInput() const = 0;
    virtual bool Jump() const = 0;
    virtual bool Attack() const = 0;
    virtual glm::vec2 Look() const = 0;
    virtual bool IsHand() const = 0;
    virtual bool IsHandHold() const = 0;
};

// What the game-state router needs of the avatar: somewhere to hand the input source.
class IDudeInputHolder {
public:
    virtual ~IDudeInputHolder() = default;
    virtual void SetInput(IDudeInput* input) = 0;
};

}  // namespace Tolvarin::Core::Players
