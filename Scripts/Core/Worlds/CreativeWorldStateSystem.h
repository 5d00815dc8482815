// The hub's creative world service: the numbered save slots (the slot list record),
// which slot is being played, the slot as a world model to load (terrain comes back
// from its seed and biome), and the slot's world saves. It also says whether this is
// the player's first creative game (IsTutorial).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Persistence/AllCreativeSlotsSaveModel.h"
#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"

namespace Tolvarin::Core::Analytics { class IAnalyticsService; }
namespace Tolvarin::Core::Persistence {
template <class T> class IPersistence;
class WorldPersistence;
}  // namespace Tolvarin::Core::Persistence
namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }

namespace Tolvarin::Core::Worlds {

class WorldModel;

class CreativeWorldStateSystem {
public:
    using SlotList = Persistence::IPersistence<Persistence::AllCreativeSlotsSaveModel>;

    // slots and worlds may be null (no save folder): nothing is read or written.
    // analytics is asked for when a world starts (the hub builds it after this service).
    CreativeWorldStateSystem(const Data::WorldSettingsData* worldSettings, SlotList* slots, Persistence::WorldPersistence* worlds,
                             std::function<Analytics::IAnalyticsService*()> analytics = {});

    // True when no slot list existed at start-up, until the first creative world save.
    bool IsTutorial = false;

    // Newest played first; equal stamps keep their list order.
    std::vector<Persistence::CreativeSlotSaveModel> GetSaveSlots() const;
    int MaxSaveSlotsCount() const;
    // The new slot (already in the saved list), or none when every number is taken
    // (logged). worldName is kept as typed: it never names a file.
    std::optional<Persistence::CreativeSlotSaveModel> CreateNewSaveSlot(const std::string& worldName, int biomeType);
    // Makes the slot current, stamps its last play and saves the list.
    void UseWorldSlot(const Persistence::CreativeSlotSaveModel& slot);
    // Removes the slot from the list and its world files from the disk.
    void DeleteSave(const Persistence::CreativeSlotSaveModel& slot);
    bool SaveExists(const std::string& fileName) const;
    // The slot being played; without one, the fallback slot ("default") becomes current.
    const Persistence::CreativeSlotSaveModel& GetCurrentSaveSlot();
    bool HasCurrentSlot() const { return _hasCurrent; }
    // The current slot's world; a slot never played gets an empty save written first,
    // so the generator places the player. False without a save folder.
    bool GetWorldModel(WorldModel& model);
    void SaveIsland(Persistence::SaveModels::IslandSaveModel save, int timeOfDay);

    // For scenes started straight into the creative world (--scene 2): plays slot
    // `number` when it is given, else the newest slot of that seed on the first biome,
    // else a new slot with that seed (the fallback slot when the list is full).
    void UseSlotForDirectStart(std::optional<int> number, int seed);

    // The one file name a slot's world may have: the format with its number.
    std::string FileNameFor(int number) const;

private:
    void LoadSlotList();
    bool SaveSlotList();
    int FreeSlotNumber() const;
    Persistence::CreativeSlotSaveModel* FindByNumber(int number);
    // False (logged) when the slot's files are not plain files and folders inside the slots folder.
    bool IsSafeToDelete(const std::string& fileName) const;
    int NoonSeconds() const;

    const Data::WorldSettingsData* _worldSettings;
    SlotList* _slots;
    Persistence::WorldPersistence* _worlds;
    std::function<Analytics::IAnalyticsService*()> _analytics;
    Persistence::AllCreativeSlotsSaveModel _allSlotsSave;
    Persistence::CreativeSlotSaveModel _currentSaveSlot;
    bool _hasCurrent = false;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Core::Worlds
