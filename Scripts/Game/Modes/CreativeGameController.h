// The controller of the creative scene: wires the player into the scene's services,
// loads the current creative slot's world, starts the creative tutorial on a first
// creative game, autosaves the slot on real time and saves it when the scene is left.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/Modes/IModeService.h"

namespace Engine {
class AudioClip;
class Camera;
}  // namespace Engine
namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }
namespace Tolvarin::Player { class Dude; }

namespace Tolvarin::Game::Modes {

class CreativeGameController final : public Engine::Component, public IGameController {
public:
    // The template instantiated for a first creative game, when it is registered.
    static constexpr const char* TutorialTemplateName = "CreativeTutorial";

    // Scene references, set by the scene builder before the object wakes.
    const Core::Worlds::Data::WorldSettingsData* _worldSettings = nullptr;
    Player::Dude* _dude = nullptr;
    Core::Worlds::World* _world = nullptr;
    IDayClock* _skybox = nullptr;  // null: the loaded time of day is kept
    Engine::Camera* _mainCamera = nullptr;
    GameStateSystem* _stateSystem = nullptr;
    Shop::ShopSystem* _shopSystem = nullptr;
    Crafting::CraftSystem* _craftSystem = nullptr;
    std::string _tutorialTemplate = TutorialTemplateName;
    // Null: the music track's own clip.
    const Engine::AudioClip* _gameplayMusicClip = nullptr;

    // One line per scene service (the boosts, the shop), before the object wakes.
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

    const Core::Worlds::WorldModel& Model() const { return _model; }
    bool IsWorldLoaded() const { return _isWorldLoaded; }
    bool TutorialStarted() const { return _tutorialStarted; }
    int SavesWritten() const { return _savesWritten; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    enum class SaveKind { Auto, Quick, Leave };
    void Save(SaveKind kind);
    bool LoadWorld();
    ModeContext Context() const;
    int CurrentTimeOfDay() const;

    Engine::Event<> _onInitialized;
    std::vector<IModeService*> _services;
    Core::Worlds::WorldModel _model;
    std::string _slotFileName;
    float _timer = 0.0f;
    bool _isWorldLoaded = false;
    bool _tutorialStarted = false;
    bool _left = false;
    int _savesWritten = 0;
    Engine::Subscription _chunksNotSaved;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Game::Modes
