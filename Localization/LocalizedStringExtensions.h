// Sets a text from a string table once the lookup has its result: at once when the
// tables are ready, else as soon as localization has started.
#pragma once

#include <functional>
#include <string>

#include "Engine/Localization/LocalizedString.h"

class LocalizedStringExtensions {
public:
    static void SetLocalizedText(const Engine::LocalizedString& localizedString,
                                 const std::function<void(const std::string&)>& setTextAction);
};
