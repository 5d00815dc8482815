/*
 * Loads a character's description from its asset; the texts stay as localized strings and are
 * resolved each time an accessor such as Name is called.
 */
#include "Scripts/Core/Characters/CharacterData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Worlds/Visuals/ItemModelData.h"

namespace Tolvarin::Core::Characters {

ENGINE_REGISTER_ASSET(CharacterData);

void CharacterData::Read(const Engine::AssetReader& r) {
    r.Field("Id", Id);
    r.Optional("Icon", Icon);
    r.Optional("PositionOffset", PositionOffset);
    r.Optional("DefaultSize", DefaultSize);
    // CharacterEntity::Init works out the occupied cells from this size, so each axis needs at
    // least one.
    if (DefaultSize.x < 1 || DefaultSize.y < 1 || DefaultSize.z < 1) r.Fail("DefaultSize", "must be at least one cell on every axis");
    r.Optional("Model", Model);
    r.Optional("Age", Age);
    r.Field("_nameLocalized", _nameLocalized);
    r.Optional("_interactTextLocalized", _interactTextLocalized);
    r.Optional("_roleLocalized", _roleLocalized);
    r.Optional("_backStoryLocalized", _backStoryLocalized);
}

}  // namespace Tolvarin::Core::Characters
