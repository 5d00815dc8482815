// The 28 game-wide event channels, reached through the hub.
#pragma once

#include "Scripts/Core/GameEvents/GameEvents.h"

namespace Tolvarin::Core::GameEvents {

// Gathers the channels in one asset, so code that notifies and code that listens meet at the same
// object. The members are plain pointers that this class does not delete, and they are null until
// Read has run.
class AllGameEventsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Events/AllGameEvents.json";

    // Member names double as the asset's keys, so renaming one means renaming its entry in the
    // asset too.
    MessageGameEvent* WorldLoadedEvent = nullptr;
    MessageGameEvent* WorldSavedEvent = nullptr;
    StringGameEvent* ShowWorldNameEvent = nullptr;
    MessageGameEvent* PlayerNearEdgeEvent = nullptr;
    TransformGameEvent* SetPlayerRespawnEvent = nullptr;
    // Channels of the same type differ only by name: neither the compiler nor a type check can
    // tell when two of them are swapped.
    GameEvent* OpenInventoryEvent = nullptr;
    GameEvent* OpenShopEvent = nullptr;
    GameEvent* OpenQuestListEvent = nullptr;
    GameEvent* InventoryClosedEvent = nullptr;
    IntGameEvent* OpenCraftStationEvent = nullptr;
    ChestGameEvent* OpenChestEvent = nullptr;
    StringGameEvent* TravelEvent = nullptr;
    GameEvent* OpenDayPeriodScreenEvent = nullptr;
    // Several channels share this integer type, so a listener has to interpret the number by the
    // channel it subscribed to.
    IntGameEvent* DayPeriodSetEvent = nullptr;
    ThingUpgradeGameEvent* OpenTravelMapEvent = nullptr;
    IntGameEvent* QuickSlotSelectEvent = nullptr;
    ChestGameEvent* SpecialChestUnlockEvent = nullptr;
    IntGameEvent* InteractItemEvent = nullptr;
    ThingUpgradeGameEvent* UpgradeItemEvent = nullptr;
    NpcGameEvent* NpcTalkEvent = nullptr;
    EnemyDataGameEvent* EnemyDefeatedEvent = nullptr;
    IntGameEvent* InventoryItemEvent = nullptr;
    IntGameEvent* UseItemEvent = nullptr;
    MarkCollectionGameEvent* MarkObjectiveEvent = nullptr;
    QuestModelGameEvent* QuestStatusChangedEvent = nullptr;
    QuestModelGameEvent* ShowMarkedQuestEvent = nullptr;
    IntGameEvent* OpenQuestViewEvent = nullptr;
    QuestObjectiveGameEvent* QuestObjectiveChangedEvent = nullptr;

    // Every channel is required; a missing or mistyped one fails the load.
    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Core::GameEvents
