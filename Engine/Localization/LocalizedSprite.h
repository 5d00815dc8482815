// A localized picture: a string-table entry whose text in each locale is the path
// of a PNG inside the assets folder ("Textures/UI/flag_de.png"). Pictures are loaded
// once per path and shared.
#pragma once

#include "Engine/Localization/AsyncOperation.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

struct LocalizedSprite {
    static constexpr bool ReadsAnyJson = true;

    LocalizedString reference;

    void Read(const AssetReader& reader) { reference.Read(reader); }
    bool IsEmpty() const { return reference.IsEmpty(); }

    // The picture of the selected locale (or the given one); null when it has none.
    SpritePtr LoadAsset() const;
    SpritePtr LoadAsset(const Locale& locale) const;
    AsyncOperation<SpritePtr> LoadAssetAsync() const;
    AsyncOperation<SpritePtr> LoadAssetAsync(const Locale& locale) const;
};

}  // namespace Engine
