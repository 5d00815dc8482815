// The concrete event channel types, one per payload. The payload types of the
// world's things, characters, enemies and quests are declared by their own modules.
#pragma once

#include <string>

#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/GameEvents/GameEventBase.h"

namespace Engine { class Transform; }
namespace Tolvarin::Core::Things {
class ChestModel;
class IUpgradable;
}  // namespace Tolvarin::Core::Things
namespace Tolvarin::Core::Characters { class CharacterData; }
namespace Tolvarin::Core::Enemies { class EnemyData; }
namespace Tolvarin::Core::Quests {
struct MarkCollection;
class QuestModel;
class IQuestObjective;
}  // namespace Tolvarin::Core::Quests

namespace Tolvarin::Core::GameEvents {

// The payload of channels that carry nothing.
struct Empty {};

class GameEvent : public GameEventBase<Empty> {
public:
    using GameEventBase::Notify;
    void Notify() { Notify(Empty{}); }
};

class BoolGameEvent : public GameEventBase<bool> {};
class IntGameEvent : public GameEventBase<int> {};
class FloatGameEvent : public GameEventBase<float> {};
class StringGameEvent : public GameEventBase<std::string> {};

// A text in a string table, looked up in the current language when shown.
using LocalizedString = Engine::LocalizedString;

// Ignores the notified text and passes every listener the current localized message.
class MessageGameEvent : public GameEventBase<std::string> {
public:
    LocalizedString _localizedMessage;

    void Read(const Engine::AssetReader& reader) override;
    void Notify(const std::string& value) override;
};

class TransformGameEvent : public GameEventBase<Engine::Transform*> {};
class ChestGameEvent : public GameEventBase<Things::ChestModel*> {};
class NpcGameEvent : public GameEventBase<const Characters::CharacterData*> {};
class EnemyDataGameEvent : public GameEventBase<const Enemies::EnemyData*> {};
class ThingUpgradeGameEvent : public GameEventBase<Things::IUpgradable*> {};
class MarkCollectionGameEvent : public GameEventBase<Quests::MarkCollection> {};
class QuestModelGameEvent : public GameEventBase<Quests::QuestModel*> {};
class QuestObjectiveGameEvent : public GameEventBase<Quests::IQuestObjective*> {};

}  // namespace Tolvarin::Core::GameEvents
