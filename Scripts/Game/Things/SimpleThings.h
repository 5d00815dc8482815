// The simple placed things, each answering the interact input with one action: the
// bed asks for the time-of-day screen, the door swings, the workbench and fireplace
// open their crafting station, furniture switches its effect. None saves state.
#pragma once

#include <glm/glm.hpp>

#include "Scripts/Core/Things/ThingBase.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace Tolvarin::Core::Crafting { class CraftStationData; }

namespace Tolvarin::Game::Things {

class BedThing : public Core::Things::ThingBase {
public:
    void Interact() override;
};

class DoorThing : public Core::Things::ThingBase {
public:
    bool _isClosed = true;
    glm::vec3 _openPostion{0.1f, 0.0f, 0.0f};
    // Editor-set: what stops the player while shut.
    Engine::Collider* _collider = nullptr;

    bool IsClosed() const { return _isClosed; }
    void Interact() override;
    void AfterInit() override;
};

// Opens its crafting station (the workbench's, 1, without station data).
class WorkbenchThing : public Core::Things::ThingBase {
public:
    const Core::Crafting::CraftStationData* _stationData = nullptr;
    void Interact() override;
};

// Opens its station (the fireplace's, 2, without data) and switches its fire.
class FireplaceThing : public Core::Things::ThingBase {
public:
    const Core::Crafting::CraftStationData* _stationData = nullptr;
    Engine::GameObject* _effect = nullptr;
    void Interact() override;
};

class FurnitureThing : public Core::Things::ThingBase {
public:
    Engine::GameObject* _effect = nullptr;  // optional
    bool CanInteract() override { return true; }
    void Interact() override;
};

// A thing whose own kind is not built into this game: it stands, breaks and keeps
// its saved status and text untouched, but does nothing when used.
class PlainThing : public Core::Things::ThingBase {
public:
    bool CanInteract() override { return false; }
    void Interact() override {}
    std::string GetAdditionalData() const override { return AdditionalData; }
};

}  // namespace Tolvarin::Game::Things
