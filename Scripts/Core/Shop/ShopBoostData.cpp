/*
 * Reads the authored boosts and builds the name a boost has in the log. AllBoostsData reads the
 * list, and each entry reads its own fields.
 */
#include "Scripts/Core/Shop/ShopBoostData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Engine/Core/StringFormat.h"

namespace Tolvarin::Core::Shop {

ENGINE_REGISTER_ASSET(AllBoostsData);

const char* ToString(ShopBoostType type) {
    switch (type) {
        case ShopBoostType::Fly: return "Fly";
        case ShopBoostType::DigFast: return "DigFast";
    }
    // Reached by a value outside the two enumerators, which an enum with an int base can hold.
    return "Unknown";
}

std::string ShopBoostData::PrefName() const {
    // Types without a name of their own show their number.
    const char* name = ToString(Type);
    // Compared as a std::string because two char pointers would compare addresses, not text. A
    // type of 2 gives "boost_2".
    return std::string(name) == "Unknown" ? Engine::Format("{0}_{1}", BOOST_PREFIX, static_cast<int>(Type))
                                          : Engine::Format("{0}_{1}", BOOST_PREFIX, name);
}

void ShopBoostData::Read(const Engine::AssetReader& r) {
    r.Optional("Type", Type);
    r.Optional("Icon", Icon);
    r.Optional("Duration", Duration);
    r.Optional("_name", _name);
    r.Optional("_description", _description);
}

void AllBoostsData::Read(const Engine::AssetReader& r) { r.Optional("Items", Items); }

}  // namespace Tolvarin::Core::Shop
