/*
 * Delivers a looked-up text through a callback, immediately or on completion, so the callback's
 * captures must stay valid until the lookup finishes.
 */
#include "Localization/LocalizedStringExtensions.h"

void LocalizedStringExtensions::SetLocalizedText(const Engine::LocalizedString& localizedString,
                                                 const std::function<void(const std::string&)>& setTextAction) {
    if (!setTextAction) return;
    auto lookup = localizedString.GetLocalizedStringAsync();
    if (lookup.IsDone()) setTextAction(lookup.Result());
    else lookup.OnCompleted(setTextAction);
}
