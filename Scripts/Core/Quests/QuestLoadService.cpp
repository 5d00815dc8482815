/*
 * Reads the quest record from the store once, validates it and then works on the cached copy.
 * Saving quest statuses or a new discovery level changes the cache first and then writes the whole
 * record back. Run Init or Load before these: without a cached record they start from an empty one
 * and not from what the store holds. Read and write failures are logged and play goes on.
 */
#include "Scripts/Core/Quests/QuestLoadService.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Quests/QuestEnums.h"

namespace Tolvarin::Core::Quests {

using Persistence::QuestsSaveModel;
using Worlds::IslandDiscoveryType;

namespace {

bool IsValidDiscovery(int level) { return level >= 0 && level <= 3; }

}  // namespace

void QuestLoadService::Init(IslandDiscoveryType discoveryType) {
    _initialDiscoveryType = discoveryType;
    Load();
}

QuestsSaveModel& QuestLoadService::Load() {
    if (_saveModel) return *_saveModel;
    QuestsSaveModel record;
    try {
        // Anything TryLoad left in the record is discarded when it returns false; with no store
        // the record simply stays empty.
        if (_store && !_store->TryLoad(record)) record = QuestsSaveModel();
    } catch (const std::exception& e) {
        // The store keeps the damaged file aside; play goes on with no quest progress.
        Engine::Log::Error(std::string("Quests: could not read the quest save: ") + e.what());
        record = QuestsSaveModel();
    }
    _saveModel = Validated(std::move(record));
    return *_saveModel;
}

QuestsSaveModel QuestLoadService::Validated(QuestsSaveModel record) {
    // The record is outside input: entries it cannot mean are dropped, each with a log.
    std::vector<Persistence::QuestStatusSaveModel> statuses;
    for (const auto& status : record.Statuses()) {
        const int value = static_cast<int>(status.Status());
        if (!IsValidQuestStatus(value)) {
            Engine::Log::Error("Quests: the quest save gives quest " + std::to_string(status.QuestId()) +
                               " the status " + std::to_string(value) + ", which is not 0, 1 or 2; it is ignored");
            continue;
        }
        statuses.push_back(status);
    }
    const IslandDiscoveryType discovery = record.IslandDiscoveryType();
    // A discovery level out of range does not cost the player the quest statuses, which are
    // already in the result.
    QuestsSaveModel result(std::move(statuses), record.MarkedQuestId());
    if (IsValidDiscovery(static_cast<int>(discovery))) {
        result.UpdateIslandDiscovery(discovery);
    } else {
        Engine::Log::Error("Quests: the quest save gives the discovery level " + std::to_string(static_cast<int>(discovery)) +
                           ", which is not 0 to 3; it is ignored");
    }
    return result;
}

void QuestLoadService::Write() {
    if (!_store || !_saveModel) return;
    try {
        _store->Save(*_saveModel);
    } catch (const std::exception& e) {
        // The cached record keeps the change, so the next Write tries it again.
        Engine::Log::Error(std::string("Quests: could not write the quest save: ") + e.what());
    }
}

void QuestLoadService::Save(std::vector<Persistence::QuestStatusSaveModel> savedQuests, int trackedQuestId) {
    if (!_saveModel) _saveModel.emplace();
    _saveModel->Set(std::move(savedQuests), trackedQuestId);
    Write();
}

// Caches an empty record instead of dropping the cache, as Load would otherwise read the old save
// back in.
void QuestLoadService::ClearSave() { _saveModel.emplace(); }

IslandDiscoveryType QuestLoadService::GetIslandDiscoveryType() const {
    if (!_saveModel) return _initialDiscoveryType;
    // The save can raise the level but not lower it: an initial 1 with a saved 3 gives 3, and with
    // a saved 0 gives 1.
    return std::max(_initialDiscoveryType, _saveModel->IslandDiscoveryType());
}

void QuestLoadService::UpdateIslandDiscovery(std::uint8_t boatStatus) {
    if (!IsValidDiscovery(boatStatus)) {
        Engine::Log::Error("Quests: the discovery level " + std::to_string(boatStatus) + " is not 0 to 3; it is not stored");
        return;
    }
    if (!_saveModel) _saveModel.emplace();
    _saveModel->UpdateIslandDiscovery(static_cast<IslandDiscoveryType>(boatStatus));
    Write();
}

}  // namespace Tolvarin::Core::Quests
