// The language dropdown: one option per shipped locale in its own name, showing the
// language in use; a choice selects the locale, stores its index under "Language"
// and raises OnLocaleChanged.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"

namespace Engine { class Dropdown; }

namespace Tolvarin::Game::UI {

class LanguageSelector : public Engine::Component {
public:
    static constexpr const char* LANGUAGE_PREFS_NAME = "Language";

    Engine::Dropdown* _dropdown = nullptr;
    Engine::Event<> OnLocaleChanged;

    // False (logged "Failed to set locale {0}") for an index outside the locales.
    bool ChangeLanguage(int langIndex);
    bool IsBuilt() const { return _built; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task BuildOptions();
    Engine::Subscription _changed;
    bool _built = false;
};

}  // namespace Tolvarin::Game::UI
