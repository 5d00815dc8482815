/*
 * Binds each channel member to the asset entry of the same name when the table loads. A new
 * channel needs its member in the header and a line in Read, or its pointer stays null.
 */
#include "Scripts/Core/GameEvents/AllGameEventsData.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::GameEvents {

void AllGameEventsData::Read(const Engine::AssetReader& reader) {
// Builds the key from the member's own name, so the two cannot drift apart: CHANNEL(TravelEvent)
// becomes reader.Field("TravelEvent", TravelEvent).
#define CHANNEL(name) reader.Field(#name, name)
    CHANNEL(WorldLoadedEvent);
    CHANNEL(WorldSavedEvent);
    CHANNEL(ShowWorldNameEvent);
    CHANNEL(PlayerNearEdgeEvent);
    CHANNEL(SetPlayerRespawnEvent);
    CHANNEL(OpenInventoryEvent);
    CHANNEL(OpenShopEvent);
    CHANNEL(OpenQuestListEvent);
    CHANNEL(InventoryClosedEvent);
    CHANNEL(OpenCraftStationEvent);
    CHANNEL(OpenChestEvent);
    CHANNEL(TravelEvent);
    CHANNEL(OpenDayPeriodScreenEvent);
    CHANNEL(DayPeriodSetEvent);
    CHANNEL(OpenTravelMapEvent);
    CHANNEL(QuickSlotSelectEvent);
    CHANNEL(SpecialChestUnlockEvent);
    CHANNEL(InteractItemEvent);
    CHANNEL(UpgradeItemEvent);
    CHANNEL(NpcTalkEvent);
    CHANNEL(EnemyDefeatedEvent);
    CHANNEL(InventoryItemEvent);
    CHANNEL(UseItemEvent);
    CHANNEL(MarkObjectiveEvent);
    CHANNEL(QuestStatusChangedEvent);
    CHANNEL(ShowMarkedQuestEvent);
    CHANNEL(OpenQuestViewEvent);
    CHANNEL(QuestObjectiveChangedEvent);
#undef CHANNEL
}

ENGINE_REGISTER_ASSET(AllGameEventsData);

}  // namespace Tolvarin::Core::GameEvents
