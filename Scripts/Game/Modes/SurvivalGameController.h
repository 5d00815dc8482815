// The controller of the survival and tutorial scenes: wires the player into the
// scene's services, loads the selected island (or the tutorial world), autosaves on
// real time, saves when the scene is left, and travels to another island on
// TravelEvent by saving and reloading the survival scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/Modes/IModeService.h"

namespace Engine {
class AudioClip;
class Camera;
class Transform;
}  // namespace Engine
namespace Tolvarin::Core::Things { class UpgradeItemSystem; }
namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }
namespace Tolvarin::Player { class Dude; }

namespace Tolvarin::Game::Modes {

class SurvivalGameController final : public Engine::Component, public IGameController {
public:
    SurvivalGameController();
    ~SurvivalGameController() override;

    static constexpr const char* TravelCountPref = "TravelCount";

    // Scene references, set by the scene builder before the object wakes.
    const Core::Worlds::Data::WorldSettingsData* _worldSettings = nullptr;
    Player::Dude* _dude = nullptr;
    Core::Worlds::World* _world = nullptr;
    IDayClock* _skybox = nullptr;  // null: the loaded time of day is kept
    Shop::ShopSystem* _shopSystem = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    Engine::Transform* _playerFollowCamera = nullptr;
    GameStateSystem* _stateSystem = nullptr;
    Crafting::CraftSystem* _craftSystem = nullptr;  // null: no crafting in the scene
    bool _isTutorial = false;
    // Null: the music and ambience tracks' own clips.
    const Engine::AudioClip* _gameplayMusicClip = nullptr;
    const Engine::AudioClip* _tutorialAmbienceClip = nullptr;

    // One line per scene service, before the object wakes.
    void AddService(IModeService& service) { _services.push_back(&service); }

    // IGameController
    [[nodiscard]] Engine::Subscription SubscribeInitialized(std::function<void()> callback) override {
        return _onInitialized.Subscribe(std::move(callback));
    }
    Core::Players::IDudePlayer* Dude() const override;
    Shop::ShopSystem* ShopSystem() const override { return _shopSystem; }
    Crafting::CraftSystem* CraftSystem() const override { return _craftSystem; }
    GameStateSystem* State() const override { return _stateSystem; }
    void SaveAll() override { Save(SaveKind::Quick); }
    void GoToMainMenu() override;

    // The thing-upgrade rules for this scene's player (made when the object wakes).
    Core::Things::UpgradeItemSystem* UpgradeSystem() const { return _upgradeSystem.get(); }

    // The world as loaded (empty until Start).
    const Core::Worlds::WorldModel& Model() const { return _model; }
    bool IsWorldLoaded() const { return _isWorldLoaded; }
    bool IsTraveling() const { return _isTraveling; }
    int SavesWritten() const { return _savesWritten; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    // Autosaves and quick saves keep the minimum gap; leaving the scene always saves.
    enum class SaveKind { Auto, Quick, Leave };
    void Save(SaveKind kind);
    bool LoadWorld();
    void Travel(const std::string& islandName);
    Engine::Task TravelTask();
    ModeContext Context() const;
    static void WaitForWorldWrites();
    int CurrentTimeOfDay() const;

    Engine::Event<> _onInitialized;
    std::unique_ptr<Core::Things::UpgradeItemSystem> _upgradeSystem;
    std::vector<IModeService*> _services;
    Core::Worlds::WorldModel _model;
    float _timer = 0.0f;
    bool _isTraveling = false;
    bool _isWorldLoaded = false;
    bool _left = false;
    int _savesWritten = 0;
    Engine::Subscription _travelEvent;
    Engine::Subscription _chunksNotSaved;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Game::Modes
