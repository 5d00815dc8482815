// A label that shows a language's own name in a font that can draw it: at start it
// finds the option whose code is the label's text (ignoring case) and shows that
// option's name and font; with no match the label is left empty.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/Font.h"

namespace Engine { class Text; }

struct LanguageSelectorData {
    std::string Code;
    std::string Text;  // the language's name in itself
    Engine::FontPtr Font;
};

class LanguageSelectorItem : public Engine::Component {
public:
    Engine::Text* _itemLabel = nullptr;
    std::vector<LanguageSelectorData> _options;

    void Start() override;
    // One option per shipped locale: its code, its own name and its script's font.
    static std::vector<LanguageSelectorData> OptionsFromLocales();
};
