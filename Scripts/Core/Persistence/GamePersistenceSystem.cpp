/*
 * Sets up storage, builds every record store from one settings asset, and gives both world stores
 * the same worker. Destruction and deletion of the survival save wait for queued world writes
 * first.
 */
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"

#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"

namespace Tolvarin::Core::Persistence {

namespace {
// Called from the initializer of _settings, the first declared member, so storage is initialised
// before any store is built. Moving _settings down in the class would change that order.
const PersistenceSettingsData& Installed(const PersistenceSettingsData& settings) {
    Corvane::Tools::CvnStorageInitializer::Init(settings);
    return settings;
}
}  // namespace

GamePersistenceSystem::GamePersistenceSystem(const PersistenceSettingsData& settings)
    : _settings(Installed(settings)),
      _worldWorker(std::make_shared<WorldIoWorker>()),
      _world(std::make_unique<WorldPersistence>(settings.SurvivalModeFolderName() + settings.SurvivalWorldFolderName(), &settings,
                                                _worldWorker)),
      _creativeWorld(std::make_unique<WorldPersistence>(
          settings.CreativeModeFolderName() + settings.CreativeModeSlotsFolderName(), &settings, _worldWorker)),
      _allCreativeSlots(settings.CreativeModeSlotsFileName(), settings.CreativeModeFolderName(), &settings),
      _account(settings.AccountSaveFileName(), settings.PermanentSaveFolderName(), &settings),
      _quests(settings.QuestFileName(), settings.SurvivalModeFolderName(), &settings),
      _rewards(settings.RewardFileName(), settings.SurvivalModeFolderName(), &settings),
      _recipes(settings.RecipeFileName(), settings.SurvivalModeFolderName(), &settings) {}

// The wait runs in the destructor body, while both world stores and their worker still exist.
GamePersistenceSystem::~GamePersistenceSystem() { WaitForWorldWrites(); }

void GamePersistenceSystem::DeleteSurvivalSave() {
    // A write still queued could otherwise put files back into the folder after it was deleted.
    WaitForWorldWrites();
    Corvane::Tools::CvnSaveLoadManager::DeleteSaveFolder(_settings.SurvivalModeFolderName());
}

void GamePersistenceSystem::WaitForWorldWrites() {
    _world->WaitForWrites();
    _creativeWorld->WaitForWrites();
}

void GamePersistenceSystem::SetMainThreadPost(WorldPersistence::MainThreadPost post) {
    // The callback is moved only in the second call; moving it here would leave the creative store
    // a moved-from one.
    _world->SetMainThreadPost(post);
    _creativeWorld->SetMainThreadPost(std::move(post));
}

}  // namespace Tolvarin::Core::Persistence
