// The storage service: installs the save method and owns one store per record kind,
// plus the survival and creative world stores sharing one world-I/O worker.
#pragma once

#include <memory>

#include "Scripts/Core/Persistence/AccountSaveModel.h"
#include "Scripts/Core/Persistence/AllCreativeSlotsSaveModel.h"
#include "Scripts/Core/Persistence/ClaimRewardSaveModel.h"
#include "Scripts/Core/Persistence/CraftRecipesSaveModel.h"
#include "Scripts/Core/Persistence/DefaultPersistence.h"
#include "Scripts/Core/Persistence/PersistenceSettingsData.h"
#include "Scripts/Core/Persistence/QuestsSaveModel.h"
#include "Scripts/Core/Persistence/SaveRecordMaps.h"
#include "Scripts/Core/Persistence/WorldPersistence.h"

namespace Tolvarin::Core::Persistence {

class IPersistenceSystem {
public:
    virtual ~IPersistenceSystem() = default;
    virtual WorldPersistence& World() = 0;
    virtual IPersistence<QuestsSaveModel>& Quests() = 0;
    virtual IPersistence<ClaimRewardSaveModel>& Rewards() = 0;
    virtual IPersistence<CraftRecipesSaveModel>& Recipes() = 0;
    virtual float SaveIntervalInSeconds() const = 0;
    virtual void DeleteSurvivalSave() = 0;
};

class GamePersistenceSystem : public IPersistenceSystem {
public:
    // The settings asset must outlive the service (assets live for the whole run).
    explicit GamePersistenceSystem(const PersistenceSettingsData& settings);
    // Waits for pending world writes, so quitting never cuts a chunk file short.
    ~GamePersistenceSystem() override;

    WorldPersistence& World() override { return *_world; }
    WorldPersistence& CreativeWorld() { return *_creativeWorld; }
    IPersistence<AllCreativeSlotsSaveModel>& AllCreativeSlots() { return _allCreativeSlots; }
    IPersistence<AccountSaveModel>& Account() { return _account; }
    IPersistence<QuestsSaveModel>& Quests() override { return _quests; }
    IPersistence<ClaimRewardSaveModel>& Rewards() override { return _rewards; }
    IPersistence<CraftRecipesSaveModel>& Recipes() override { return _recipes; }

    float SaveIntervalInSeconds() const override { return _settings.SaveIntervalInSeconds(); }
    float SaveMinTriggerInSeconds() const { return _settings.SaveMinTriggerInSeconds(); }

    // Removes the islands, quests, rewards, recipes and survival inventories in one go,
    // after the world writer has finished.
    void DeleteSurvivalSave() override;
    // Blocks until both world stores have written everything queued (leaving a scene, quitting).
    void WaitForWorldWrites();
    // True while the world writer still has saves to write (polled without blocking).
    bool WorldWritesPending() const { return !_worldWorker->IsIdle(); }
    // Where failed chunk writes are reported back (MainThreadExecutor's queue).
    void SetMainThreadPost(WorldPersistence::MainThreadPost post);

private:
    const PersistenceSettingsData& _settings;
    std::shared_ptr<WorldIoWorker> _worldWorker;
    std::unique_ptr<WorldPersistence> _world;
    std::unique_ptr<WorldPersistence> _creativeWorld;
    DefaultPersistence<AllCreativeSlotsSaveModel> _allCreativeSlots;
    DefaultPersistence<AccountSaveModel> _account;
    DefaultPersistence<QuestsSaveModel> _quests;
    DefaultPersistence<ClaimRewardSaveModel> _rewards;
    DefaultPersistence<CraftRecipesSaveModel> _recipes;
};

}  // namespace Tolvarin::Core::Persistence
