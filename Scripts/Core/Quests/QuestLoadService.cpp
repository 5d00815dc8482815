#include "Scripts/Core/Quests/QuestLoadService.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Log.h"

namespace Tolvarin::Core::Quests {

using Persistence::QuestsSaveModel;
using Worlds::IslandDiscoveryType;

void QuestLoadService::Init(IslandDiscoveryType discoveryType) {
    _initialDiscoveryType = discoveryType;
    Load();
}

QuestsSaveModel& QuestLoadService::Load() {
    if (_saveModel) return *_saveModel;
    QuestsSaveModel record;
    try {
        if (_store && !_store->TryLoad(record)) record = QuestsSaveModel();
    } catch (const std::exception& e) {
        // The store keeps the damaged file aside; play goes on with no quest progress.
        Engine::Log::Error(std::string("Quests: could not read the quest save: ") + e.what());
        record = QuestsSaveModel();
    }
    _saveModel = std::move(record);
    return *_saveModel;
}

void QuestLoadService::Write() {
    if (!_store || !_saveModel) return;
    try {
        _store->Save(*_saveModel);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Quests: could not write the quest save: ") + e.what());
    }
}

void QuestLoadService::Save(std::vector<Persistence::QuestStatusSaveModel> savedQuests, int trackedQuestId) {
    if (!_saveModel) _saveModel.emplace();
    _saveModel->Set(std::move(savedQuests), trackedQuestId);
    Write();
}

void QuestLoadService::ClearSave() { _saveModel.emplace(); }

IslandDiscoveryType QuestLoadService::GetIslandDiscoveryType() const {
    if (!_saveModel) return _initialDiscoveryType;
    return std::max(_initialDiscoveryType, _saveModel->IslandDiscoveryType());
}

void QuestLoadService::UpdateIslandDiscovery(std::uint8_t boatStatus) {
    if (!_saveModel) _saveModel.emplace();
    _saveModel->UpdateIslandDiscovery(static_cast<IslandDiscoveryType>(boatStatus));
    Write();
}

}  // namespace Tolvarin::Core::Quests
