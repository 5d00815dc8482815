// Keeps a label on one string-table text: written when enabled and again whenever
// the selected locale changes. Arguments fill the text's "{0}", "{1}"...; set them
// with SetArguments (player-typed ones escaped with EscapeRichText first).
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizedString.h"

namespace Engine {

class Text;

class LocalizedText : public Component {
public:
    LocalizedString _string;
    Text* _label = nullptr;  // the Text on this object when not set

    void SetString(LocalizedString s);
    void SetArguments(std::vector<std::string> args);
    void Refresh();

    void OnEnable() override;
    void OnDisable() override { _localeChanged.Reset(); }

private:
    std::vector<std::string> _args;
    Subscription _localeChanged;
};

}  // namespace Engine
