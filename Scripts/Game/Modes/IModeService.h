// A scene service that the mode controller drives: wired to the player when the
// scene is created, started once the world has loaded. Scene builders hand each
// service to the controller with one AddService line.
#pragma once

namespace Engine { class Camera; }
namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Core::Worlds {
class World;
class WorldModel;
}  // namespace Tolvarin::Core::Worlds

namespace Tolvarin::Game::Modes {

struct ModeContext {
    Core::Players::IDudePlayer* Dude = nullptr;
    Core::Worlds::World* World = nullptr;
    Engine::Camera* MainCamera = nullptr;
    // Set once the world has loaded.
    const Core::Worlds::WorldModel* Model = nullptr;
    bool IsTutorial = false;
};

class IModeService {
public:
    virtual ~IModeService() = default;
    // At scene creation, before anything starts (the shop, crafting, upgrades).
    virtual void OnSceneCreated(const ModeContext&) {}
    // After World::Load and Dude::SetWorld (the quests, the music).
    virtual void OnWorldLoaded(const ModeContext&) {}
    // When the scene goes away (stop the ambience).
    virtual void OnSceneLeft() {}
};

// The clock that the world's time of day is saved from (the sky).
class IDayClock {
public:
    virtual ~IDayClock() = default;
    virtual void StartDay(int timeOfDay) = 0;
    // Whole seconds of the day cycle.
    virtual int GetCurrentTimeOfDay() const = 0;
};

}  // namespace Tolvarin::Game::Modes
