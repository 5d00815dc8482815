/*
 * Turns each use into a raised game event or a local switch of a collider, a panel or an effect
 * object. The stations send their id through OpenStation, and without an event channel no event
 * goes out. The door keeps its flag, collider and panel in step: AfterInit applies the flag to the
 * collider, and Interact flips all three.
 */
#include "Scripts/Game/Things/SimpleThings.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Core/Crafting/CraftStationData.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Things/IInteractableVisual.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::Things {

namespace {

void OpenStation(const Core::Crafting::CraftStationData* station, int fallbackId) {
    if (auto* events = GameHub::FindEvents(); events && events->OpenCraftStationEvent)
        events->OpenCraftStationEvent->Notify(station ? station->Id : fallbackId);
}

void Toggle(Engine::GameObject* effect) {
    if (effect) effect->SetActive(!effect->activeSelf());
}

}  // namespace

void BedThing::Interact() {
    if (auto* events = GameHub::FindEvents(); events && events->OpenDayPeriodScreenEvent) events->OpenDayPeriodScreenEvent->Notify();
}

void DoorThing::AfterInit() {
    if (!_collider) _collider = GetComponent<Engine::Collider>();
    if (_collider) _collider->SetEnabled(_isClosed);
}

void DoorThing::Interact() {
    // Read before the flip, since the pose depends on the old state: a shut door turns to -90
    // degrees at _openPostion, an open one returns to 0 at the origin.
    const bool opening = _isClosed;
    _isClosed = !_isClosed;
    if (_collider) _collider->SetEnabled(_isClosed);
    Engine::Transform* panel = Visual() ? Visual()->Transform() : nullptr;
    if (!panel) return;
    glm::vec3 angles = panel->localEulerAngles();
    angles.y = opening ? -90.0f : 0.0f;
    panel->SetLocalPosition(opening ? _openPostion : glm::vec3(0.0f));
    panel->SetLocalEulerAngles(angles);
}

void WorkbenchThing::Interact() { OpenStation(_stationData, 1); }

void FireplaceThing::Interact() {
    OpenStation(_stationData, 2);
    Toggle(_effect);
}

void FurnitureThing::Interact() {
    Engine::Log::Info("Interacted with furniture");
    Toggle(_effect);
}

}  // namespace Tolvarin::Game::Things
