/*
 * Treats a localized text as a picture path: the reference is looked up as a string, and the
 * result is loaded from the assets folder through one cache that every reference shares. The async
 * calls wrap the plain ones, and only the one without a locale waits for localization to start.
 */
#include "Engine/Localization/LocalizedSprite.h"

#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Files.h"

namespace Engine {
namespace {

SpritePtr LoadPicture(const std::string& relative) {
    static std::map<std::string, SpritePtr> cache;
    if (relative.empty()) return nullptr;
    // The path comes from a table: keep it inside the assets folder.
    if (relative.front() == '/' || relative.find("..") != std::string::npos) {
        Log::Warning("Localization: the picture path \"" + relative + "\" leaves the assets folder");
        return nullptr;
    }
    auto it = cache.find(relative);
    if (it != cache.end()) return it->second;
    SpritePtr sprite = LoadSprite(Paths::AssetsPath() + "/" + relative);
    // Stored even when null, so a path that gave no picture is not loaded again.
    cache[relative] = sprite;
    return sprite;
}

}  // namespace

SpritePtr LocalizedSprite::LoadAsset() const { return IsEmpty() ? nullptr : LoadPicture(reference.GetLocalizedString()); }

SpritePtr LocalizedSprite::LoadAsset(const Locale& locale) const {
    return IsEmpty() ? nullptr : LoadPicture(reference.GetLocalizedString(locale));
}

AsyncOperation<SpritePtr> LocalizedSprite::LoadAssetAsync() const {
    if (Localization::IsInitialized() || IsEmpty()) return AsyncOperation<SpritePtr>::Completed(LoadAsset());
    AsyncOperation<SpritePtr> op;
    LocalizedSprite self = *this;
    // The callback may run after this object is gone, so it works on a copy.
    Localization::InitializationOperation().OnCompleted([op, self](const bool&) mutable { op.Complete(self.LoadAsset()); });
    return op;
}

AsyncOperation<SpritePtr> LocalizedSprite::LoadAssetAsync(const Locale& locale) const {
    return AsyncOperation<SpritePtr>::Completed(LoadAsset(locale));
}

}  // namespace Engine
