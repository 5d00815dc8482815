/*
 * Makes the event channel types loadable as assets and defines the one channel with behaviour of
 * its own, whose message comes from its asset rather than from the notifier.
 */
#include "Scripts/Core/GameEvents/GameEvents.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::GameEvents {
void MessageGameEvent::Read(const Engine::AssetReader& reader) { reader.Field("_localizedMessage", _localizedMessage); }

void MessageGameEvent::Notify(const std::string&) {
    // The text is looked up on each notification rather than kept from loading, so a change of
    // language shows the next time.
    Each([&](const Callback& callback) { callback(_localizedMessage.GetLocalizedString()); });
}

ENGINE_REGISTER_ASSET(GameEvent);
ENGINE_REGISTER_ASSET(BoolGameEvent);
ENGINE_REGISTER_ASSET(IntGameEvent);
ENGINE_REGISTER_ASSET(FloatGameEvent);
ENGINE_REGISTER_ASSET(StringGameEvent);
ENGINE_REGISTER_ASSET(MessageGameEvent);
ENGINE_REGISTER_ASSET(TransformGameEvent);
ENGINE_REGISTER_ASSET(ChestGameEvent);
ENGINE_REGISTER_ASSET(NpcGameEvent);
ENGINE_REGISTER_ASSET(EnemyDataGameEvent);
ENGINE_REGISTER_ASSET(ThingUpgradeGameEvent);
ENGINE_REGISTER_ASSET(MarkCollectionGameEvent);
ENGINE_REGISTER_ASSET(QuestModelGameEvent);
ENGINE_REGISTER_ASSET(QuestObjectiveGameEvent);

}  // namespace Tolvarin::Core::GameEvents
