// How each save record is laid out in the binary object-graph and JSON forms: type
// names, library and fields in declaration order. These names are what existing save
// files carry, so they must not change.
#pragma once

#include "Engine/Serialization/ObjectSerializer.h"
#include "Scripts/Core/Persistence/AccountSaveModel.h"
#include "Scripts/Core/Persistence/AllCreativeSlotsSaveModel.h"
#include "Scripts/Core/Persistence/ClaimRewardSaveModel.h"
#include "Scripts/Core/Persistence/CraftRecipesSaveModel.h"
#include "Scripts/Core/Persistence/QuestsSaveModel.h"

namespace Tolvarin::Core::Persistence {
// Follows the .NET assembly display name format. Every map below refers to this one constant, so a
// change here alters the library name of all the records and enums at once.
inline constexpr const char* CoreLibrary = "Tolvarin.Core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

namespace Engine::Serialization {

// A specialisation has to be visible before code first uses the map for that type; C++ does not
// allow one to be added after the general template has been instantiated for it. Code that
// serializes these records therefore needs this header included beforehand.
template <>
struct EnumMap<Tolvarin::Core::Worlds::IslandDiscoveryType> {
    // The stored name is the dotted .NET form, not the C++ one, and it is a literal, so renaming
    // or moving the C++ enum leaves the file format as it was.
    static constexpr const char* TypeName = "Tolvarin.Core.Worlds.IslandDiscoveryType";
    static constexpr const char* Library = Tolvarin::Core::Persistence::CoreLibrary;
};

// Enum maps give only the type and library names; enumerators are not listed, unlike the fields of
// a class.
template <>
struct EnumMap<Tolvarin::Core::Quests::QuestStatus> {
    static constexpr const char* TypeName = "Tolvarin.Core.Quests.QuestStatus";
    static constexpr const char* Library = Tolvarin::Core::Persistence::CoreLibrary;
};

template <>
struct ClassMap<Tolvarin::Core::Persistence::AccountSaveModel> {
    using T = Tolvarin::Core::Persistence::AccountSaveModel;
    static constexpr const char* TypeName = "Tolvarin.Core.Persistence.AccountSaveModel";
    static constexpr const char* Library = Tolvarin::Core::Persistence::CoreLibrary;
    // Each string is the name in the file, and the member pointer beside it ties that name to a
    // C++ member. The member can be renamed, the string cannot, and moving an entry would break
    // the declaration order the layout follows.
    static constexpr auto Fields = std::make_tuple(
        Field("Id", &T::Id), Field("Coins", &T::Coins), Field("LastClaimTimestamp", &T::LastClaimTimestamp),
        Field("DailyLoginStreak", &T::DailyLoginStreak), Field("TutorialAsked", &T::TutorialAsked),
        Field("TutorialCompleted", &T::TutorialCompleted), Field("Keys", &T::Keys));
};

template <>
struct ClassMap<Tolvarin::Core::Persistence::QuestStatusSaveModel> {
    using T = Tolvarin::Core::Persistence::QuestStatusSaveModel;
    static constexpr const char* TypeName = "Tolvarin.Core.Persistence.QuestStatusSaveModel";
    static constexpr const char* Library = Tolvarin::Core::Persistence::CoreLibrary;
    // The k__BackingField form is the name .NET gives the hidden field behind an auto-property;
    // the brackets and the suffix belong to the stored name. Cut down to plain QuestId, it would
    // no longer match existing files.
    static constexpr auto Fields = std::make_tuple(Field("<QuestId>k__BackingField", &T::_questId),
                                                   Field("<Status>k__BackingField", &T::_status),
                                                   Field("<Objectives>k__BackingField", &T::_objectives));
};

template <>
struct ClassMap<Tolvarin::Core::Persistence::QuestsSaveModel> {
    using T = Tolvarin::Core::Persistence::QuestsSaveModel;
    static constexpr const char* TypeName = "Tolvarin.Core.Persistence.QuestsSaveModel";
    static constexpr const char* Library = Tolvarin::Core::Persistence::CoreLibrary;
    static constexpr auto Fields = std::make_tuple(Field("<MarkedQuestId>k__BackingField", &T::_markedQuestId),
                                                   Field("<IslandDiscoveryType>k__BackingField", &T::_islandDiscoveryType),
                                                   Field("<Statuses>k__BackingField", &T::_statuses));
};

template <>
struct ClassMap<Tolvarin::Core::Persistence::ClaimRewardSaveModel> {
    using T = Tolvarin::Core::Persistence::ClaimRewardSaveModel;
    static constexpr const char* TypeName = "Tolvarin.Core.Persistence.ClaimRewardSaveModel";
    static constexpr const char* Library = Tolvarin::Core::Persistence::CoreLibrary;
    // make_tuple keeps even a single field a tuple, so this map has the same shape as the larger
    // ones.
    static constexpr auto Fields = std::make_tuple(Field("<ChestCount>k__BackingField", &T::_chestCount));
};

template <>
struct ClassMap<Tolvarin::Core::Persistence::CraftRecipesSaveModel> {
    using T = Tolvarin::Core::Persistence::CraftRecipesSaveModel;
    static constexpr const char* TypeName = "Tolvarin.Core.Persistence.CraftRecipesSaveModel";
    static constexpr const char* Library = Tolvarin::Core::Persistence::CoreLibrary;
    static constexpr auto Fields = std::make_tuple(Field("<Ids>k__BackingField", &T::_ids));
};

template <>
struct ClassMap<Tolvarin::Core::Persistence::CreativeSlotSaveModel> {
    using T = Tolvarin::Core::Persistence::CreativeSlotSaveModel;
    static constexpr const char* TypeName = "Tolvarin.Core.Persistence.CreativeSlotSaveModel";
    static constexpr const char* Library = Tolvarin::Core::Persistence::CoreLibrary;
    // These names are plain, as in AccountSaveModel, while the quest, reward and recipe records
    // use the backing-field form. Both styles are part of the stored format and must not be evened
    // out.
    static constexpr auto Fields = std::make_tuple(
        Field("Number", &T::Number), Field("FileName", &T::FileName), Field("WorldName", &T::WorldName),
        Field("BiomeTypeNumber", &T::BiomeTypeNumber), Field("Seed", &T::Seed), Field("TimeOfDay", &T::TimeOfDay),
        Field("CreatedOnTimestamp", &T::CreatedOnTimestamp), Field("LastPlayedTimestamp", &T::LastPlayedTimestamp));
};

template <>
struct ClassMap<Tolvarin::Core::Persistence::AllCreativeSlotsSaveModel> {
    using T = Tolvarin::Core::Persistence::AllCreativeSlotsSaveModel;
    static constexpr const char* TypeName = "Tolvarin.Core.Persistence.AllCreativeSlotsSaveModel";
    static constexpr const char* Library = Tolvarin::Core::Persistence::CoreLibrary;
    // Slots goes through ListField, where the entries of the other maps use Field.
    static constexpr auto Fields = std::make_tuple(ListField("Slots", &T::Slots));
};

}  // namespace Engine::Serialization
